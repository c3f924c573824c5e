/*
 * Lets the user pick a project file from a prepared list or through a file dialog, and reports the
 * pick after the dialog has ended. Both ways end in accept(): a list pick is read from the
 * selected row, while a file from elsewhere is kept in m_other and takes precedence. Callers run
 * the dialog first and then ask Chosen().
 */
#include "dialogs/load_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QUrl>

#include "controls/accessible_names.h"
#include "resources/texts.h"
#include "ui_load_dialog.h"

namespace vorlan {

LoadDialog::LoadDialog(const ProjectFileChoice& choice, const CVermischtes& texts, QWidget* parent)
    : QDialog(parent),
      m_ui(std::make_unique<Ui::LoadDialog>()),
      m_choice(choice),
      m_filter(QString::fromStdString(texts.GetString("SLD", "17"))) {
    m_ui->setupUi(this);
    setWindowTitle(QString::fromStdString(m_choice.caption));
    m_ui->okButton->setText(QString::fromStdString(texts.GetString("ALL", "1")));
    m_ui->cancelButton->setText(QString::fromStdString(m_choice.cancelText));
    m_ui->otherButton->setText(QString::fromStdString(texts.GetString("SLD", "14")));
    // The folder note comes first and the left-out note on a line of its own; with both empty the
    // label is hidden.
    const std::string note = m_choice.leftOutNote.empty()
                                 ? m_choice.folderNote
                                 : m_choice.folderNote + "\n" + m_choice.leftOutNote;
    m_ui->leftOutLabel->setText(QString::fromStdString(note));
    m_ui->leftOutLabel->setWordWrap(true);
    m_ui->leftOutLabel->setVisible(!note.empty());
    // The list is what the dialog asks for; the note below it says what it leaves out.
    m_ui->fileList->setAccessibleName(AccessibleText(windowTitle()));
    m_ui->fileList->setAccessibleDescription(m_ui->leftOutLabel->text());
    // Rows follow the order of m_choice.files, and Chosen() uses the row as an index into it, so
    // the list must not be sorted on its own.
    for (const ProjectFileItem& file : m_choice.files)
        m_ui->fileList->addItem(QString::fromStdString(file.name));
    m_ui->okButton->setEnabled(false);
    // Follows the selection both ways: OK is disabled again when the user clears it.
    connect(m_ui->fileList, &QListWidget::itemSelectionChanged, this,
            [this] { m_ui->okButton->setEnabled(!m_ui->fileList->selectedItems().isEmpty()); });
    connect(m_ui->fileList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(m_ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->otherButton, &QPushButton::clicked, this, &LoadDialog::ChooseOtherFile);
}

LoadDialog::~LoadDialog() = default;

void LoadDialog::ChooseOtherFile() {
    QFileDialog dialog(this, QString::fromStdString(m_choice.caption),
                       QString::fromStdString(m_choice.folder), m_filter);
    dialog.setObjectName(QStringLiteral("otherFileDialog"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The side bar is that of Qt's own dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // setSidebarUrls replaces the whole list, so the existing places are read first and the
    // examples folder is added to them, provided it exists.
    QList<QUrl> places = dialog.sidebarUrls();
    const QString examples = QString::fromStdString(m_choice.examplesFolder);
    if (QFileInfo(examples).isDir())
        places.append(QUrl::fromLocalFile(examples));
    dialog.setSidebarUrls(places);
    // Cancelling here only returns to the load dialog, which stays open.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QFileInfo file(dialog.selectedFiles().front());
    // Only the last suffix is dropped from the name: "a.b.x" is shown as "a.b".
    m_other = ProjectFileItem{file.completeBaseName().toStdString(),
                              file.absoluteFilePath().toStdString()};
    // m_other is set before this, so that Chosen() finds it as soon as the dialog has ended.
    accept();
}

std::optional<ProjectFileItem> LoadDialog::Chosen() const {
    if (result() != QDialog::Accepted)
        return std::nullopt;
    if (m_other)
        return m_other;
    // A list can have a current row with nothing selected, so the row alone does not prove a
    // choice.
    const int row = m_ui->fileList->currentRow();
    if (row < 0 || row >= static_cast<int>(m_choice.files.size()) ||
        m_ui->fileList->selectedItems().isEmpty()) {
        return std::nullopt;
    }
    return m_choice.files[static_cast<std::size_t>(row)];
}

}  // namespace vorlan
