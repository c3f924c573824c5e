#pragma once

#include <QTranslator>

#include <memory>

#include "dialogs/dialog_placement.h"
#include "dialogs/key_transfer.h"
#include "dialogs/qt_editor_port.h"
#include "dialogs/qt_user_port.h"
#include "dialogs/qt_wizard_port.h"
#include "resources/configuration.h"
#include "resources/user_profile.h"
#include "shell/shell_dialogs.h"

namespace vorlan {

// The program's dialogs on screen: every port of the core and every dialog of the frame and
// the view, in one place. Message boxes carry the application name as caption; Qt's own
// button texts follow the language of the program's texts. Dialogs open centred over the main
// window.
class QtShellDialogs : public ShellDialogs {
  public:
    // The state, texts, configuration and adapter of the running program; the configuration
    // is read before any dialog opens.
    QtShellDialogs(ProjectState& state, const CVermischtes& texts, const Configuration& config,
                   QtTransferDialogPort::AdapterSource adapter);
    ~QtShellDialogs() override;

    UserPort& User() override { return m_user; }
    EditorPort& Editor() override { return m_editor; }
    WizardPort& Wizard() override { return m_wizard; }
    TransferDialogPort& Transfer() override { return m_transfer; }
    void SetParentWindow(QWidget* parent) override;
    void SetEditorTable(ComboListCtrl* table) override { m_editor.SetTable(table); }

    std::string ClockTypeForFile(const std::string& fileType) override;
    bool SetClockType(ProjectState& state, const std::string& name) override;
    bool ChooseClockType(ProjectState& state) override;
    void ShowSplash() override;
    std::optional<bool> EditCycles(CZyklus& zyklen) override;
    bool EditLocation(ProjectState& state, const std::string& reason) override;
    bool EditChannelNames(ProjectState& state) override;
    bool EditDescription(ProjectState& state) override;
    std::optional<std::string> ChooseLanguage(const std::string& active) override;
    void ShowHolidays(int year, const HolidayTableOffer& offer) override;
    std::optional<HolidayTakeoverChoice> ChooseHolidayTakeover(
        const HolidayTakeoverSetup& setup) override;
    void TextsLoaded() override;
    bool ChooseProjectFolder(std::string& projektOrdner) override;
    std::optional<std::string> ChooseCsvFile(const std::string& folder,
                                             const std::string& name) override;
    std::optional<ChannelCopy> ChooseChannelCopy(const std::vector<std::string>& channels) override;
    std::optional<std::string> ChooseReportFile(const std::string& folder,
                                                const std::string& name) override;
    void PrintDocument(const std::string& title,
                       const std::function<void(QPagedPaintDevice&)>& paint) override;
    void ShowAbout() override;
    bool OpenDocument(const std::string& path) override;
    RecoveryAnswer AskRecovery(const std::string& text) override;

  private:
    const CVermischtes& m_texts;
    const Configuration& m_config;
    QWidget* m_parent = nullptr;
    QtUserPort m_user;
    QtEditorPort m_editor;
    QtWizardPort m_wizard;
    QtTransferDialogPort m_transfer;
    UserProfile m_profile;
    std::unique_ptr<QTranslator> m_translator;
    DialogPlacer m_placer;
};

}  // namespace vorlan
