/*
 * Qt implementation of the dialogs the shell asks for. Most methods open one modal dialog over
 * m_parent and turn its outcome into a plain result, with an empty optional or false where nothing
 * was chosen. SetParentWindow supplies that parent, also to the helper objects that live as long
 * as this one. TextsLoaded keeps Qt's own texts and date names in step with the program's language
 * and has to run again after each language change. Printing and opening documents go through Qt's
 * preview and the desktop.
 */
#include "shell/qt_shell_dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QUrl>

#include "dialogs/about_dialog.h"
#include "dialogs/channel_copy_dialog.h"
#include "dialogs/channel_names_dialog.h"
#include "dialogs/clock_type_dialog.h"
#include "dialogs/cycle_dialog.h"
#include "dialogs/holiday_dialog.h"
#include "dialogs/holiday_takeover_dialog.h"
#include "dialogs/language_dialog.h"
#include "dialogs/location_dialog.h"
#include "dialogs/project_description_dialog.h"
#include "dialogs/project_folder_choice.h"
#include "dialogs/recovery_box.h"
#include "dialogs/splash_dialog.h"
#include "project/clock_choice.h"
#include "resources/language_switch.h"
#include "shell/active_language.h"
#include "views/report_painter.h"

namespace vorlan {

// The application object must exist already, because the constructor installs an event filter on
// it. The transfer part starts without a parent widget and gets one from SetParentWindow.
QtShellDialogs::QtShellDialogs(ProjectState& state, const CVermischtes& texts,
                               const Configuration& config,
                               QtTransferDialogPort::AdapterSource adapter)
    : m_texts(texts),
      m_config(config),
      m_editor(texts),
      m_transfer(state, texts, config, std::move(adapter), nullptr) {
    // A filter on the application object sees the events of the windows before they do, so
    // m_placer need not be attached to each dialog.
    QCoreApplication::instance()->installEventFilter(&m_placer);
}

QtShellDialogs::~QtShellDialogs() {
    // The application keeps only a pointer to the translator, so it is taken out before the member
    // frees it.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

void QtShellDialogs::SetParentWindow(QWidget* parent) {
    // Dialogs made on demand read m_parent when they open; the four members below keep a parent of
    // their own and must be told.
    m_parent = parent;
    m_user.setParentWidget(parent);
    m_editor.setParentWidget(parent);
    m_wizard.setParentWidget(parent);
    m_transfer.setParentWidget(parent);
}

std::string QtShellDialogs::ClockTypeForFile(const std::string& fileType) {
    return ConfiguredClockChoice(m_config, m_texts)
        .ClockTypeFor(fileType, m_texts.FilePath("CLOCKTYPEMAP.INI"));
}

bool QtShellDialogs::SetClockType(ProjectState& state, const std::string& name) {
    return ConfiguredClockChoice(m_config, m_texts).ApplyNamed(name, state);
}

bool QtShellDialogs::ChooseClockType(ProjectState& state) {
    // The qualifier is needed: inside the class the bare name finds this method, which hides the
    // free function.
    return vorlan::ChooseClockType(state, m_config, m_texts, m_parent);
}

void QtShellDialogs::ShowSplash() {
    vorlan::ShowSplash(m_config.folders, m_parent);
}

// Has three outcomes: empty when the dialog was cancelled, false when it was accepted without a
// change, and true when it was accepted with one.
std::optional<bool> QtShellDialogs::EditCycles(CZyklus& zyklen) {
    CycleDialog dialog(zyklen, m_texts, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Changed();
}

std::optional<ChannelCopy> QtShellDialogs::ChooseChannelCopy(
    const std::vector<std::string>& channels) {
    ChannelCopyDialog dialog(m_texts, channels, m_parent);
    // The result of exec is not needed, since Choice alone tells whether and what the user chose.
    dialog.exec();
    return dialog.Choice();
}

bool QtShellDialogs::EditLocation(ProjectState& state, const std::string& reason) {
    return vorlan::EditLocation(state, m_texts, m_profile, m_parent, reason);
}

bool QtShellDialogs::EditChannelNames(ProjectState& state) {
    return vorlan::EditChannelNames(state, m_texts, m_parent);
}

bool QtShellDialogs::EditDescription(ProjectState& state) {
    return EditProjectDescription(state, m_texts, m_parent);
}

std::optional<std::string> QtShellDialogs::ChooseLanguage(const std::string& active) {
    return vorlan::ChooseLanguage(ReadLanguageNames(m_config.iniFolder), active, m_texts, m_parent);
}

void QtShellDialogs::ShowHolidays(int year, const HolidayTableOffer& offer) {
    // The table takes a date, so the year is passed as its first day: 2024 becomes 1 January 2024.
    ShowHolidayTable(m_texts, DateTime::FromDate(year, 1, 1), m_parent,
                     {m_profile.Path(), m_config.folders.language, offer});
}

std::optional<HolidayTakeoverChoice> QtShellDialogs::ChooseHolidayTakeover(
    const HolidayTakeoverSetup& setup) {
    return vorlan::ChooseHolidayTakeover(setup, m_texts, m_parent);
}

void QtShellDialogs::TextsLoaded() {
    // The old translator goes first, so that a language without a locale, or one whose file fails
    // to load, does not keep the previous language's Qt texts.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    const std::string locale = LanguageLocale(m_config.folders.language);
    // Month and weekday names of the date pickers follow the program's language, not the
    // system's.
    QLocale::setDefault(locale.empty() ? QLocale(QLocale::English)
                                       : QLocale(QString::fromStdString(locale)));
    // Without a translator Qt shows its built-in English texts, which fits the English default
    // locale set above.
    if (locale.empty())
        return;
    auto translator = std::make_unique<QTranslator>();
    // For the locale "de" this looks for qtbase_de in Qt's translation folder. If loading fails,
    // the local object is freed and m_translator stays empty, leaving Qt's texts in English.
    if (translator->load(QStringLiteral("qtbase_") + QString::fromStdString(locale),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator.get());
        // Moving the unique_ptr does not move the translator, so the pointer installed above stays
        // valid.
        m_translator = std::move(translator);
    }
}

bool QtShellDialogs::ChooseProjectFolder(std::string& projektOrdner) {
    return vorlan::ChooseProjectFolder(m_texts, m_profile, projektOrdner, m_parent);
}

std::optional<std::string> QtShellDialogs::ChooseCsvFile(const std::string& folder,
                                                         const std::string& name) {
    QFileDialog dialog(m_parent, QString(), QString::fromStdString(folder),
                       QString::fromStdString(m_texts.GetString("SLD", "18")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added when the user types a name without an extension: "plan" is returned as "plan.csv".
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(QString::fromStdString(name));
    // The check for an empty list protects the call of front below.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

std::optional<std::string> QtShellDialogs::ChooseReportFile(const std::string& folder,
                                                            const std::string& name) {
    QFileDialog dialog(m_parent, QString(), QString::fromStdString(folder),
                       QStringLiteral("PDF (*.pdf)"));
    // Save mode lets the user name a file that does not exist yet, and Qt asks before an existing
    // one is replaced.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QString::fromStdString(name));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

// The preview first; its print button opens the print dialog for the printer.
void QtShellDialogs::PrintDocument(const std::string& title,
                                   const std::function<void(QPagedPaintDevice&)>& paint) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(title));
    // Set before the preview is made, so that its first pages already use the report's layout.
    printer.setPageLayout(ReportPageLayout());
    QPrintPreviewDialog preview(&printer, m_parent);
    preview.setObjectName(QStringLiteral("printPreview"));
    preview.setWindowTitle(QString::fromStdString(title));
    // Opens at four fifths of the parent's size: 1000 x 700 gives 800 x 560. Without a parent Qt
    // picks the size.
    if (m_parent != nullptr)
        preview.resize(m_parent->size() * 4 / 5);
    // The preview asks for the pages again when the page settings change, so paint must be able to
    // run more than once. Capturing it by reference is sound because exec returns before this
    // method does.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&paint](QPrinter* target) { paint(*target); });
    preview.exec();
}

void QtShellDialogs::ShowAbout() {
    vorlan::ShowAbout(m_config, m_texts, m_parent);
}

RecoveryAnswer QtShellDialogs::AskRecovery(const std::string& text) {
    return AskRecoveryBox(m_parent, text, m_texts);
}

// The desktop's opener reports only that it started, also when no program takes the file: the
// desktop is asked first whether it has one for the file's type.
bool QtShellDialogs::OpenDocument(const std::string& path) {
    const QString file = QString::fromStdString(path);
    // Folders and missing paths end here, before the desktop is asked.
    if (!QFileInfo(file).isFile())
        return false;
    const QString type = QMimeDatabase().mimeTypeForFile(file).name();
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), type});
    // Only a query that ended normally with an empty answer means that no program takes the file.
    // If xdg-mime is not installed or needs more than 5 seconds, waitForFinished returns false and
    // opening is tried anyway.
    if (query.waitForFinished(5000) && query.exitStatus() == QProcess::NormalExit &&
        query.readAllStandardOutput().trimmed().isEmpty()) {
        return false;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

}  // namespace vorlan
