#include "resources/menu_labels.h"

namespace vorlan {

namespace {

using T = MenuLabel::Target;

constexpr std::array<MenuLabel, 51> kMenuLabels = {{
    {1, T::Menu, 0},       // Datei
    {2, T::Item, 32771},   // Neu
    {3, T::Item, 32772},   // Öffnen
    {4, T::Item, 32817},   // Letztes Projekt öffnen
    {5, T::Item, 32774},   // Schliessen
    {6, T::Item, 32775},   // Speichern
    {7, T::Item, 32776},   // Speichern unter
    {8, T::Item, 32777},   // no such item
    {9, T::Item, 32778},   // Datei exportieren als CSV
    {10, T::Item, 32779},  // Druckereinstellung
    {11, T::Item, 32780},  // Drucken
    {12, T::Item, 32781},  // Druckvorschau
    {13, T::Item, 57665},  // Beenden
    {14, T::Menu, 1},      // Bearbeiten
    {15, T::Item, 32803},  // neue Schaltzeit
    {16, T::Item, 32782},  // no such item
    {17, T::Item, 32816},  // Wiederholen
    {18, T::Item, 32784},  // no such item
    {19, T::Item, 32785},  // no such item
    {20, T::Item, 32786},  // no such item
    {21, T::Item, 32787},  // no such item
    {22, T::Item, 32788},  // Eintrag löschen
    {23, T::Menu, 2},      // Datenschlüssel
    {24, T::Item, 32789},  // Datenschlüssel lesen
    {25, T::Item, 32790},  // Datenschlüssel schreiben
    {26, T::Menu, 3},      // Einstellungen
    {27, T::Item, 32791},  // Sprache
    {28, T::Item, 32792},  // Projektbeschreibung
    {29, T::Item, 32793},  // no such item
    {30, T::Item, 32794},  // no such item
    {31, T::Item, 32795},  // Kanalbezeichnung
    {32, T::Item, 32796},  // Astroeinstellungen
    {33, T::Item, 32797},  // Zykluseinstellungen
    {34, T::Menu, 4},      // Ansicht
    {35, T::Item, 59393},  // Statusleiste
    {36, T::Menu, 5},      // ?
    {37, T::Item, 32798},  // Bedienungsanleitung
    {38, T::Item, 57664},  // Über ...
    {39, T::Item, 32799},  // Feiertagstabelle
    {40, T::Item, 32814},  // Listen neu berechnen
    {41, T::Item, 32821},  // Speicherort für Projekte
    {42, T::Item, 32824},  // Tabelle Schaltzeiten
    {43, T::Item, 32830},  // Astrozeiten täglich berechnen
    {44, T::Item, 32840},  // Drucken
    {45, T::Item, 32841},  // Als PDF exportieren
    {46, T::Item, 0},      // not used yet
    {47, T::Item, 32860},  // Mit Projekt vergleichen
    {48, T::Item, 32890},  // Kanal kopieren
    {49, T::Item, 0},      // not used yet
    {50, T::Item, 0},      // not used yet
    {51, T::Item, 59392},  // Symbolleiste
}};

}  // namespace

std::span<const MenuLabel> MenuLabels() {
    return kMenuLabels;
}

}  // namespace vorlan
