/*
 * Fills a non-modal form with the outcome of a key comparison and passes the user's wishes on as
 * signals. The constructor wires the buttons and sets the fixed texts; ShowComparison then
 * supplies the summary, the HTML details and the state of the take-over button. ApplyTexts renews
 * only the title and the button texts, so after a change of language the summary needs another
 * ShowComparison.
 */
#include "dialogs/key_comparison_window.h"

#include <QGuiApplication>

#include "controls/qt_bridge.h"
#include "models/key_comparison_text.h"
#include "ui_key_comparison_window.h"

namespace vorlan {

namespace {

// The sections as HTML: what the key carries (names, texts) is escaped.
QString SectionsHtml(const std::vector<ComparisonSection>& sections) {
    // A section without lines still gets its heading and an empty list; no sections at all give an
    // empty string. Each text goes in through a single arg call, so a "%1" inside a name is not
    // replaced in turn.
    QString html;
    for (const ComparisonSection& section : sections) {
        html += QStringLiteral("<p><b>%1</b></p><ul>")
                    .arg(QString::fromStdString(section.heading).toHtmlEscaped());
        for (const std::string& line : section.lines)
            html += QStringLiteral("<li>%1</li>").arg(QString::fromStdString(line).toHtmlEscaped());
        html += QStringLiteral("</ul>");
    }
    return html;
}

}  // namespace

KeyComparisonWindow::KeyComparisonWindow(const CVermischtes& texts, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::KeyComparisonWindow>()), m_texts(texts) {
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("keyComparisonWindow"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(false);
    QFont bold = m_ui->summaryLabel->font();
    bold.setBold(true);
    m_ui->summaryLabel->setFont(bold);
    // A label otherwise guesses from its text whether it is rich text; the summary is to be shown
    // literally.
    m_ui->summaryLabel->setTextFormat(Qt::PlainText);
    connect(m_ui->takeOverButton, &QPushButton::clicked, this,
            &KeyComparisonWindow::takeOverRequested);
    connect(m_ui->printButton, &QPushButton::clicked, this, &KeyComparisonWindow::printRequested);
    connect(m_ui->pdfButton, &QPushButton::clicked, this, &KeyComparisonWindow::pdfRequested);
    connect(m_ui->closeButton, &QPushButton::clicked, this, &KeyComparisonWindow::reject);
    // Return closes; taking the key's program over is always a click of its own.
    for (QPushButton* button : {m_ui->takeOverButton, m_ui->printButton, m_ui->pdfButton})
        button->setAutoDefault(false);
    // An auto-default button answers Return while it has the focus, hence the loop above before
    // this one becomes the default.
    m_ui->closeButton->setDefault(true);
    m_ui->closeButton->setFocus();
    ApplyTexts();
}

KeyComparisonWindow::~KeyComparisonWindow() = default;

void KeyComparisonWindow::ApplyTexts() {
    const QString appName = QGuiApplication::applicationDisplayName();
    const QString title = UiText(m_texts, "VERGLEICH", "8");
    setWindowTitle(appName.isEmpty() ? title : title + QStringLiteral(" - ") + appName);
    for (auto [button, key] : {std::pair{m_ui->takeOverButton, "9"},
                               {m_ui->printButton, "10"},
                               {m_ui->pdfButton, "11"},
                               {m_ui->closeButton, "12"}}) {
        button->setText(UiText(m_texts, "VERGLEICH", key));
    }
}

void KeyComparisonWindow::ShowComparison(const KeyComparison& comparison,
                                         const CClockEditor& editor) {
    m_ui->summaryLabel->setText(QString::fromStdString(ComparisonSummary(comparison, m_texts)));
    m_ui->detailsView->setHtml(SectionsHtml(ComparisonSections(comparison, editor)));
    // An identical key has nothing to take over.
    m_ui->takeOverButton->setEnabled(!comparison.Identical());
}

// Escape and the close box reach a dialog through this virtual method too, so closed() needs no
// other source. The base call comes first, so the window is already hidden when listeners run.
void KeyComparisonWindow::reject() {
    QDialog::reject();
    Q_EMIT closed();
}

}  // namespace vorlan
