// Writes the installer's project as a project file of the Quin 4 clock, so that the command
// line can be timed on it:
//   bench_installer_project_file /tmp/installer.cld
//   time vorlan-cli report /tmp/installer.cld -o /tmp/installer.pdf --year 2024

#include <cstdio>
#include <string>

#include "installer_project.h"
#include "project/project_file_save.h"

namespace {

class PrintingPort : public vorlan::UserPort {
  public:
    void ShowMessage(const std::string& text, vorlan::MessageIcon) override {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    bool AskYesNo(const std::string& text, vorlan::MessageIcon icon) override {
        ShowMessage(text, icon);
        return false;
    }
    void Beep() override {}
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.cld\n", argv[0]);
        return 2;
    }
    vorlan::ProjectState state = vorlan::test::QuinState();
    state.uhrTypName = "Quin 4";
    state.maxPlaetze = 301;
    state.projektName = "Installer";
    state.projektBeschreibung = "Lighting, heating, school bell, ventilation and irrigation";
    state.kundenName = "School";
    state.autor = "Installer";
    state.kanalName = {"Lighting", "Heating", "Bell", "Ventilation"};
    PrintingPort port;
    return vorlan::WriteProjectFile(argv[1], state, vorlan::test::InstallerProject(),
                                    vorlan::CVermischtes(), port)
               ? 0
               : 1;
}
