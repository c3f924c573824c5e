/*
 * Fills a small form from a request and gives its two numbers and its check box back through
 * Value(). The two line edits hold the numbers themselves. Typing goes through Clamp(), arrow
 * buttons and arrow keys through Step(), and both find their edit by the index 0 or 1. Closing
 * passes through done(), which leaves the position for the next dialog to start from.
 */
#include "dialogs/date_time_offset_dialog.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <optional>

#include "dialogs/qt_user_port.h"
#include "models/offset_fields.h"
#include "ui_date_time_offset_dialog.h"

namespace vorlan {

namespace {

// Where the dialog was last closed, for the next time it opens.
std::optional<QPoint>& LastPosition() {
    // Shared by all dialogs of this class and empty until one of them is closed; it lasts as long
    // as the program runs.
    static std::optional<QPoint> position;
    return position;
}

}  // namespace

DateTimeOffsetDialog::DateTimeOffsetDialog(const RepeatOffsetRequest& request, bool timeMode,
                                           QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::DateTimeOffsetDialog>()), m_timeMode(timeMode) {
    m_ui->setupUi(this);
    setWindowTitle(QString::fromStdString(request.captionApp + " <" + request.captionMode + ">"));
    m_ui->headingLabel->setText(QString::fromStdString(request.heading));
    m_ui->firstLabel->setText(QString::fromStdString(request.firstLabel));
    m_ui->secondLabel->setText(QString::fromStdString(request.secondLabel));
    m_ui->optionBox->setText(QString::fromStdString(request.checkText));
    m_ui->optionBox->setChecked(request.checked);
    for (int field = 0; field < 2; ++field) {
        QLineEdit* edit = Field(field);
        // The pattern also accepts an empty field, so it can be cleared while typing; toInt() then
        // reads it as 0.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression("\\d{0,4}"), edit));
        edit->setText("0");
        // textEdited reports only the user's edits, not setText, so the value written back by
        // Clamp() does not call Clamp() again.
        connect(edit, &QLineEdit::textEdited, this, [this, field] { Clamp(field); });
        edit->installEventFilter(this);
    }
    connect(m_ui->firstUpButton, &QToolButton::clicked, this, [this] { Step(0, 1); });
    connect(m_ui->firstDownButton, &QToolButton::clicked, this, [this] { Step(0, -1); });
    connect(m_ui->secondUpButton, &QToolButton::clicked, this, [this] { Step(1, 1); });
    connect(m_ui->secondDownButton, &QToolButton::clicked, this, [this] { Step(1, -1); });
    connect(m_ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // With the 0 selected, the first digit typed replaces it instead of being added to it.
    m_ui->firstEdit->setFocus();
    m_ui->firstEdit->selectAll();
    // An explicit move marks the window as moved, which keeps DialogPlacer from centring it over
    // its owner.
    if (LastPosition())
        move(*LastPosition());
}

DateTimeOffsetDialog::~DateTimeOffsetDialog() = default;

void DateTimeOffsetDialog::SetButtonTexts(const QString& ok, const QString& cancel) {
    m_ui->okButton->setText(ok);
    m_ui->cancelButton->setText(cancel);
}

QLineEdit* DateTimeOffsetDialog::Field(int field) const {
    return field == 0 ? m_ui->firstEdit : m_ui->secondEdit;
}

void DateTimeOffsetDialog::Clamp(int field) {
    QLineEdit* edit = Field(field);
    // A value comes back only when the typed number has to be replaced; otherwise the text and the
    // cursor stay untouched.
    if (const auto clamped = ClampTypedOffset(m_timeMode, field, edit->text().toInt())) {
        BeepSound();
        edit->setText(QString::number(*clamped));
    }
}

void DateTimeOffsetDialog::Step(int field, int direction) {
    QLineEdit* edit = Field(field);
    const int maximum = OffsetLimits(m_timeMode, field).arrowMaximum;
    // Stepping stops at both ends and does not wrap: down from 0 gives -1, which is clamped to 0
    // again.
    edit->setText(QString::number(std::clamp(edit->text().toInt() + direction, 0, maximum)));
}

bool DateTimeOffsetDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        for (int field = 0; field < 2; ++field) {
            if (watched == Field(field) && (key == Qt::Key_Up || key == Qt::Key_Down)) {
                Step(field, key == Qt::Key_Up ? 1 : -1);
                // The key ends here, so the line edit does not handle it as well.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

RepeatOffset DateTimeOffsetDialog::Value() const {
    return {m_ui->firstEdit->text().toInt(), m_ui->secondEdit->text().toInt(),
            m_ui->optionBox->isChecked()};
}

// accept() and reject() both end in done(), so the position is kept after OK and after Cancel; it
// is read before the dialog hides.
void DateTimeOffsetDialog::done(int result) {
    LastPosition() = pos();
    QDialog::done(result);
}

}  // namespace vorlan
