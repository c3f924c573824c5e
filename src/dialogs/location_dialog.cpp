/*
 * Edits the place used for sun times on a working copy, m_choice, and hands it to the project only
 * on OK. Choosing a country refills the cities, choosing a city refills the coordinates, and typed
 * coordinates stay in the edits until Accept collects them. Accept checks for a city first, then
 * takes the fields and checks their ranges, and only then passes the project's location on to be
 * written. Cancel therefore leaves that location as it was.
 */
#include "dialogs/location_dialog.h"

#include <QIntValidator>
#include <QSignalBlocker>

#include <utility>

#include "controls/accessible_names.h"
#include "controls/qt_bridge.h"
#include "dialogs/qt_user_port.h"
#include "models/compass_letters.h"
#include "resources/project_folder.h"
#include "timecalc/location_limits.h"
#include "ui_location_dialog.h"

namespace vorlan {

namespace {

// Qt's own validator lets a number past the top stand as "intermediate"; here such a digit is
// simply not taken.
class CoordinateValidator : public QIntValidator {
  public:
    CoordinateValidator(int top, QObject* parent) : QIntValidator(0, top, parent) {}

    // With a top of 59, typing 5 and 7 gives 57, which is taken; 7 and 6 gives 76, which ends as
    // Invalid, so the 6 does not appear. Empty text is no number and keeps the base's answer, so a
    // field can be cleared and typed anew.
    State validate(QString& input, int& pos) const override {
        const State state = QIntValidator::validate(input, pos);
        bool number = false;
        const int value = input.toInt(&number);
        if (state == Intermediate && number && value > top())
            return Invalid;
        return state;
    }
};

QString Direction(const CVermischtes& texts, char direction) {
    return ToQString(CompassLetter(texts, direction));
}

}  // namespace

// State, texts and profile are kept as references and must outlive the dialog.
LocationDialog::LocationDialog(ProjectState& state, const CVermischtes& texts, UserProfile& profile,
                               QWidget* parent, const std::string& reason)
    : QDialog(parent),
      m_ui(std::make_unique<Ui::LocationDialog>()),
      m_state(state),
      m_texts(texts),
      m_profile(profile),
      m_choice(LoadKoordinaten(texts.FilePath("KOORDINATEN.TXT"))) {
    m_ui->setupUi(this);
    const auto ast = [&texts](const char* key) { return UiText(texts, "AST", key); };
    setWindowTitle(ast("1"));
    m_ui->countryLabel->setText(ast("2"));
    m_ui->cityLabel->setText(ast("3"));
    m_ui->storedLongitudeLabel->setText(ast("4"));
    m_ui->storedLatitudeLabel->setText(ast("5"));
    // The same texts name the coordinate rows.
    m_ui->longitudeLabel->setText(ast("4"));
    m_ui->latitudeLabel->setText(ast("5"));
    m_ui->timeZoneLabel->setText(ast("6"));
    m_ui->reasonLabel->setText(ToQString(reason));
    m_ui->reasonLabel->setVisible(!reason.empty());
    m_ui->infoLabel->setText(UiText(texts, "PROMPTS", "10"));
    m_ui->cancelButton->setText(UiText(texts, "ALL", "2"));
    // These two only keep the directions of the profile.
    m_ui->storedLongitudeLabel->hide();
    m_ui->storedLatitudeLabel->hide();
    // A typo must not make meaningless sun times: the edits take only what a place can have.
    const std::pair<QLineEdit*, int> limits[] = {{m_ui->latitudeDegreesEdit, kMaxLatitudeDegrees},
                                                 {m_ui->latitudeMinutesEdit, kMaxMinutes},
                                                 {m_ui->longitudeDegreesEdit, kMaxLongitudeDegrees},
                                                 {m_ui->longitudeMinutesEdit, kMaxMinutes}};
    for (const auto& [edit, top] : limits)
        edit->setValidator(new CoordinateValidator(top, edit));
    m_ui->countryLabel->setBuddy(m_ui->countryBox);
    m_ui->cityLabel->setBuddy(m_ui->cityBox);
    m_ui->latitudeLabel->setBuddy(m_ui->latitudeDegreesEdit);
    m_ui->longitudeLabel->setBuddy(m_ui->longitudeDegreesEdit);
    // A label has one buddy only, so the minutes edits get no name from this. The explicit names
    // for all four edits follow it so that they are the ones that stand.
    NameFromBuddies(*this);
    // Degrees and minutes of one coordinate share its label.
    const QString degrees = UiText(texts, "ZUGANG", "400");
    const QString minutes = UiText(texts, "ZUGANG", "401");
    m_ui->latitudeDegreesEdit->setAccessibleName(QualifiedName(ast("5"), degrees));
    m_ui->latitudeMinutesEdit->setAccessibleName(QualifiedName(ast("5"), minutes));
    m_ui->longitudeDegreesEdit->setAccessibleName(QualifiedName(ast("4"), degrees));
    m_ui->longitudeMinutesEdit->setAccessibleName(QualifiedName(ast("4"), minutes));

    // The file names the places in German; the texts name them in their language.
    for (const std::string& country : m_choice.Countries())
        m_ui->countryBox->addItem(ToQString(CountryName(texts, country)));
    // The stored choice has to be read before anything is shown: the country index, ShowCities and
    // ShowValues all take what they display from m_choice.
    m_choice.ReadProfile(profile);
    m_ui->storedLatitudeLabel->setText(Direction(texts, m_choice.StoredLatDir()));
    m_ui->storedLongitudeLabel->setText(Direction(texts, m_choice.StoredLongDir()));
    {
        const QSignalBlocker blocker(m_ui->countryBox);
        m_ui->countryBox->setCurrentIndex(m_choice.Country());
    }
    ShowCities();
    ShowValues();

    // QComboBox sends activated only for a choice made by the user, so setting an index from code
    // does not run these slots.
    connect(m_ui->countryBox, &QComboBox::activated, this, &LocationDialog::ChooseCountry);
    connect(m_ui->cityBox, &QComboBox::activated, this, &LocationDialog::ChooseCity);
    connect(m_ui->okButton, &QPushButton::clicked, this, &LocationDialog::Accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    m_ui->okButton->setDefault(true);
}

LocationDialog::~LocationDialog() = default;

// The coordinate fields are not refreshed here; they keep their text until a city is chosen.
void LocationDialog::ChooseCountry(int index) {
    m_choice.SelectCountry(index);
    ShowCities();
}

// Coordinates typed before this are overwritten with the values m_choice holds after the
// selection.
void LocationDialog::ChooseCity(int index) {
    m_choice.SelectCity(index);
    ShowValues();
}

// Needs the country already selected in m_choice, as both the entries and the index come from
// there.
void LocationDialog::ShowCities() {
    const QSignalBlocker blocker(m_ui->cityBox);
    m_ui->cityBox->clear();
    for (const std::string& city : m_choice.Cities())
        m_ui->cityBox->addItem(ToQString(CityName(m_texts, city)));
    // Filling an empty box makes its first entry current, so the index is set afterwards in any
    // case; -1 would show no city.
    m_ui->cityBox->setCurrentIndex(m_choice.City());
}

// The reverse of TakeFields for the four numbers; the directions and the time zone are only
// displayed.
void LocationDialog::ShowValues() {
    const Location& values = m_choice.Values();
    m_ui->latitudeDegreesEdit->setText(QString::number(values.LatHour));
    m_ui->latitudeMinutesEdit->setText(QString::number(values.LatMin));
    m_ui->longitudeDegreesEdit->setText(QString::number(values.LongHour));
    m_ui->longitudeMinutesEdit->setText(QString::number(values.LongMin));
    m_ui->latitudeDirectionLabel->setText(Direction(m_texts, values.LatDir));
    m_ui->longitudeDirectionLabel->setText(Direction(m_texts, values.LongDir));
    m_ui->timeZoneValueLabel->setText(
        ToQString(TimeZoneText(m_texts.GetString("AST", "7"), values.TZ)));
}

// Only the four numbers are read back; directions and time zone stay as m_choice has them. An
// empty field reads as 0.
void LocationDialog::TakeFields() {
    Location& values = m_choice.Values();
    values.LatHour = m_ui->latitudeDegreesEdit->text().toInt();
    values.LatMin = m_ui->latitudeMinutesEdit->text().toInt();
    values.LongHour = m_ui->longitudeDegreesEdit->text().toInt();
    values.LongMin = m_ui->longitudeMinutesEdit->text().toInt();
}

// Each failed check warns and returns without ending the dialog, so the user can correct the entry
// and press OK again.
void LocationDialog::Accept() {
    if (!m_choice.CanAccept()) {
        ShowMessageBox(this, m_texts.GetString("PROMPTS", "9"), MessageIcon::Warning);
        return;
    }
    TakeFields();
    if (const std::optional<LocationField> invalid = FirstInvalidField(m_choice.Values())) {
        ShowMessageBox(this, m_texts.GetString("PROMPTS", "15"), MessageIcon::Warning);
        // The focus goes to the degrees of the coordinate at fault, even if its minutes are wrong;
        // the time zone has no field to go to.
        if (*invalid != LocationField::TimeZone) {
            (*invalid == LocationField::Latitude ? m_ui->latitudeDegreesEdit
                                                 : m_ui->longitudeDegreesEdit)
                ->setFocus();
        }
        return;
    }
    std::string error;
    // A failure is reported to the user but does not keep the dialog open: it still ends as
    // accepted.
    if (!m_choice.Accept(m_state.location, m_profile, &error)) {
        QtUserPort port(this);
        ReportSettingsFailure(error, m_texts, port);
    }
    accept();
}

// Accept does its work before exec returns, so on true the caller can go on with the new location
// at once.
bool EditLocation(ProjectState& state, const CVermischtes& texts, UserProfile& profile,
                  QWidget* parent, const std::string& reason) {
    LocationDialog dialog(state, texts, profile, parent, reason);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace vorlan
