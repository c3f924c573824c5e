/*
 * Offers the clock types in two groups and writes the chosen one into the project state.
 * ClockChoice supplies the groups and names and applies the choice, while the user profile
 * remembers the last name of each group for the next opening. A group's button leads to
 * ChooseFromGroup, which closes the dialog only if the choice was applied. The state is held by
 * reference, so it must outlive the dialog.
 */
#include "dialogs/clock_type_dialog.h"

#include <charconv>

#include "controls/accessible_names.h"
#include "controls/qt_bridge.h"
#include "dialogs/dialog_pictures.h"
#include "dialogs/qt_user_port.h"
#include "project/clock_catalogue.h"
#include "resources/folder_paths.h"
#include "ui_clock_type_dialog.h"

namespace vorlan {

namespace {

// The profile key of the clock type chosen last in a group.
std::string ProfileKey(int group) {
    // Groups count from 0 in the code but from 1 in the profile: group 0 uses the prefix followed
    // by 1.
    return std::string(profile_key::ClockTypePrefix) + std::to_string(group + 1);
}

}  // namespace

ClockTypeDialog::ClockTypeDialog(ProjectState& state, const Configuration& config,
                                 const CVermischtes& texts, QWidget* parent)
    : QDialog(parent),
      m_ui(std::make_unique<Ui::ClockTypeDialog>()),
      m_state(state),
      m_texts(texts),
      m_choice(ConfiguredClockChoice(config, texts)) {
    m_ui->setupUi(this);
    setWindowTitle(ToQString(config.appName));
    FillBackground(this, config.farben[ColourKey::DLGBG]);
    ShowPictureFile(m_ui->leftPicture, config.folders.DataFile("PIC/bmp3.bmp"));
    ShowPictureFile(m_ui->topPicture, config.folders.DataFile("PIC/bmp4.bmp"));

    struct Group {
        QLabel* picture;
        const char* pictureFile;
        QLabel* name;
        QComboBox* list;
        QPushButton* button;
    };
    const std::array<Group, ClockChoice::kGroups> groups = {
        Group{m_ui->groupPicture1, "PIC/bmp1.bmp", m_ui->groupLabel1, m_ui->clockList1,
              m_ui->nextButton1},
        Group{m_ui->groupPicture2, "PIC/bmp2.bmp", m_ui->groupLabel2, m_ui->clockList2,
              m_ui->nextButton2}};
    for (int index = 0; index < ClockChoice::kGroups; ++index) {
        const Group& group = groups[index];
        const bool shown = m_choice.IsGroupShown(index);
        // A group that is not shown still gets its list and texts; its controls are merely hidden,
        // and its picture is not loaded.
        if (shown)
            ShowPictureFile(group.picture, config.folders.DataFile(group.pictureFile));
        else
            group.picture->hide();
        group.name->setText(ToQString(m_choice.GroupName(index)));
        // The placeholder takes index 0, so the first clock name is at index 1. The indices from
        // IndexOf and to Apply are list positions and count it.
        group.list->addItem(UiText(texts, "MAIN", "3"));
        for (const std::string& name : m_choice.Names(index))
            group.list->addItem(ToQString(name));
        // Set before the index signal is connected below, so restoring the last choice does not
        // move the default button.
        group.list->setCurrentIndex(m_choice.IndexOf(index, m_profile.ReadText(ProfileKey(index))));
        group.button->setText(UiText(texts, "MAIN", "2"));
        // Two lists and two buttons alike: the group says which is which.
        group.list->setAccessibleName(group.name->text());
        group.button->setAccessibleName(QualifiedName(group.button->text(), group.name->text()));
        for (QWidget* control :
             {static_cast<QWidget*>(group.name), static_cast<QWidget*>(group.list),
              static_cast<QWidget*>(group.button)})
            control->setVisible(shown);
        // The index is captured by value, since the loop variable is gone when the button is
        // pressed.
        connect(group.button, &QPushButton::clicked, this,
                [this, index] { ChooseFromGroup(index); });
        // Return presses the focused group button, else that of the list chosen in last.
        group.button->setAutoDefault(true);
        // The button pointer is copied into the handler because the groups array ends with the
        // constructor.
        connect(group.list, &QComboBox::currentIndexChanged, group.button,
                [button = group.button] { button->setDefault(true); });
    }
    m_ui->cancelButton->setText(UiText(texts, "ALL", "2"));
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

ClockTypeDialog::~ClockTypeDialog() = default;

void ClockTypeDialog::ChooseFromGroup(int group) {
    QComboBox* list = group == 0 ? m_ui->clockList1 : m_ui->clockList2;
    // Apply has to come first: the profile entry written next takes its name from the state that
    // Apply has filled.
    if (m_choice.Apply(group, list->currentIndex(), m_state)) {
        // Only a convenience: a profile that cannot be written leaves the next choice empty.
        m_profile.WriteText(ProfileKey(group), m_state.uhrTypName);
        accept();
        return;
    }
    // Reached when Apply turns the choice down; the dialog stays open for another try.
    ShowMessageBox(this, m_texts.GetString("MAIN", "1"), MessageIcon::None);
}

bool ChooseClockType(ProjectState& state, const Configuration& config, const CVermischtes& texts,
                     QWidget* parent) {
    ClockTypeDialog dialog(state, config, texts, parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace vorlan
