#pragma once

#include <QDialog>
#include <memory>

#include "project/project_state.h"
#include "resources/texts.h"
#include "resources/user_profile.h"
#include "timecalc/location_choice.h"

namespace Ui {
class LocationDialog;
}

namespace vorlan {

// The location dialog for sun times: countries and cities of KOORDINATEN.TXT, the coordinates
// of the chosen city (editable), its directions and time zone. Opens with the country, city and
// coordinates stored in the profile. OK without a city warns and stays open; otherwise the
// values become the project's location and are written to the profile. A reason, when given,
// heads the dialog (why it opens by itself).
class LocationDialog : public QDialog {
    Q_OBJECT

  public:
    LocationDialog(ProjectState& state, const CVermischtes& texts, UserProfile& profile,
                   QWidget* parent = nullptr, const std::string& reason = {});
    ~LocationDialog() override;

  private:
    void ChooseCountry(int index);
    void ChooseCity(int index);
    void ShowCities();
    void ShowValues();
    void TakeFields();
    void Accept();

    std::unique_ptr<Ui::LocationDialog> m_ui;
    ProjectState& m_state;
    const CVermischtes& m_texts;
    UserProfile& m_profile;
    LocationChoice m_choice;
};

// Runs the location dialog; true when it ended with OK.
bool EditLocation(ProjectState& state, const CVermischtes& texts, UserProfile& profile,
                  QWidget* parent = nullptr, const std::string& reason = {});

}  // namespace vorlan
