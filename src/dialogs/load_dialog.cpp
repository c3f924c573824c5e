#include "dialogs/load_dialog.h"

#include <QPushButton>

#include "ui_load_dialog.h"

namespace vorlan {

LoadDialog::LoadDialog(const std::string& caption, const std::string& okText,
                       const std::string& cancelText, const std::vector<ProjectFileItem>& files,
                       QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::LoadDialog>()), m_files(files) {
    m_ui->setupUi(this);
    setWindowTitle(QString::fromStdString(caption));
    m_ui->okButton->setText(QString::fromStdString(okText));
    m_ui->cancelButton->setText(QString::fromStdString(cancelText));
    for (const ProjectFileItem& file : m_files)
        m_ui->fileList->addItem(QString::fromStdString(file.name));
    m_ui->okButton->setEnabled(false);
    connect(m_ui->fileList, &QListWidget::itemSelectionChanged, this,
            [this] { m_ui->okButton->setEnabled(!m_ui->fileList->selectedItems().isEmpty()); });
    connect(m_ui->fileList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(m_ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

LoadDialog::~LoadDialog() = default;

std::optional<ProjectFileItem> LoadDialog::Chosen() const {
    const int row = m_ui->fileList->currentRow();
    if (result() != QDialog::Accepted || row < 0 || row >= static_cast<int>(m_files.size()) ||
        m_ui->fileList->selectedItems().isEmpty()) {
        return std::nullopt;
    }
    return m_files[static_cast<std::size_t>(row)];
}

}  // namespace vorlan
