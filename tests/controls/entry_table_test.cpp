#include <QAccessible>
#include <QCheckBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>
#include <set>

#include "controls/in_place_combo.h"
#include "support/modal_answer.h"
#include "table_fixture.h"

using namespace vorlan;
using namespace vorlan::test;

Q_DECLARE_METATYPE(std::vector<int>)

namespace {

void AddFamilies() {
    QTest::addColumn<int>("familie");
    QTest::newRow("Tala astro") << int(familie::kTalaAstro);
    QTest::newRow("Tala list") << int(familie::kTalaList);
    QTest::newRow("Mero") << int(familie::kMero);
    QTest::newRow("Quin") << int(familie::kQuin);
}

QStringList Items(const QComboBox& combo) {
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

QStringList Texts(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts)
        list << QString::fromStdString(text);
    return list;
}

// The colour of a cell away from its text and check box.
QColor CellColour(const QImage& image, const QRect& cell) {
    return image.pixelColor(cell.left() + 3, cell.top() + 3);
}

}  // namespace

class EntryTableTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The first click into a row only makes it current; the second opens the combo with the
    // editor's items and the cell's text selected; clicks into other columns of the current
    // row open nothing of the kind.
    void secondClickOpensTheCombo_data() { AddFamilies(); }
    void secondClickOpensTheCombo() {
        QFETCH(int, familie);
        TableBench bench(familie);
        const std::vector<m_felder> before = bench.editor->Entries();
        bench.Click(0, 1);
        QCOMPARE(bench.Table().currentIndex().row(), 0);
        QVERIFY(!bench.Table().OpenComboBox());
        bench.Click(0, 1);
        InPlaceCombo* combo = bench.Table().OpenComboBox();
        QVERIFY(combo);
        QCOMPARE(Items(*combo), Texts(bench.editor->ComboItems(0, 1)));
        QCOMPARE(combo->currentText(), QString::fromStdString(bench.editor->Cell(0, 1).text));
        QCOMPARE(combo->geometry(), bench.Table().CellRect(0, 1));
        QCOMPARE(combo->property("controlId").toInt(), 16000 + 1);
        combo->hidePopup();
        QTRY_VERIFY(!bench.Table().OpenComboBox());
        QVERIFY(bench.editor->Entries() == before);
    }

    // Shift and Ctrl clicks neither focus a row nor edit it; read-only text columns never open
    // the combo.
    void modifiedClicksDoNothing_data() {
        QTest::addColumn<int>("modifier");
        QTest::newRow("shift") << int(Qt::ShiftModifier);
        QTest::newRow("ctrl") << int(Qt::ControlModifier);
    }
    void modifiedClicksDoNothing() {
        QFETCH(int, modifier);
        TableBench bench(familie::kTalaList);
        bench.Focus(0);
        const m_felder before = bench.editor->Entries()[0];
        bench.Click(0, 3, Qt::KeyboardModifiers(modifier));  // would toggle the state
        bench.Click(1, 1, Qt::KeyboardModifiers(modifier));
        QCOMPARE(bench.Table().currentIndex().row(), 0);
        QVERIFY(bench.editor->Entries()[0] == before);
        QVERIFY(!bench.Table().OpenComboBox());
        QVERIFY(!bench.Table().OpenCombo(0, 4, {"x"}));  // the time column is read-only
    }

    // Choosing in the combo changes the entry at once, and the row shows the editor's new mask.
    void comboChoiceChangesTheEntry_data() {
        QTest::addColumn<int>("familie");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("modus");
        QTest::newRow("Tala astro mode astro") << int(familie::kTalaAstro) << 2 << 0 << 0 << 3;
        QTest::newRow("Tala astro kind period") << int(familie::kTalaAstro) << 1 << 1 << 1 << 0;
        QTest::newRow("Tala list mode impulse") << int(familie::kTalaList) << 2 << 1 << 0 << 1;
        QTest::newRow("Tala list cycle item") << int(familie::kTalaList) << 2 << 2 << 0 << 2;
        QTest::newRow("Mero kind period") << int(familie::kMero) << 1 << 1 << 1 << 0;
        QTest::newRow("Quin mode impulse") << int(familie::kQuin) << 2 << 1 << 0 << 1;
    }
    void comboChoiceChangesTheEntry() {
        QFETCH(int, familie);
        QFETCH(int, column);
        QFETCH(int, item);
        QFETCH(int, art);
        QFETCH(int, modus);
        TableBench bench(familie);
        // Row 1 stands on channel 2; a period on it would meet no other period there.
        bench.Focus(1);
        bench.Click(1, column);
        InPlaceCombo* combo = bench.Table().OpenComboBox();
        QVERIFY(combo);
        combo->setCurrentIndex(item);
        QCOMPARE(bench.editor->Entries()[1].art, art);
        QCOMPARE(bench.editor->Entries()[1].modus, modus);
        QCOMPARE(bench.told.size(), std::size_t{1});  // the change reaches the undo history
        QTest::keyClick(combo, Qt::Key_Return);
        QVERIFY(!bench.Table().OpenComboBox());
        for (int c = 0; c < bench.editor->ColumnCount(); ++c) {
            const QModelIndex index = bench.Table().model()->index(1, c);
            QCOMPARE(index.data().toString(),
                     QString::fromStdString(bench.editor->Cell(1, c).text));
            QCOMPARE(index.data(EntryTableModel::CheckBoxShownRole).toBool(),
                     bench.editor->Cell(1, c).checkBoxShown);
        }
    }

    // Escape ends the edit with the text the cell had, and the entry has its old kind again.
    void escapeRestoresTheOldChoice_data() { AddFamilies(); }
    void escapeRestoresTheOldChoice() {
        QFETCH(int, familie);
        TableBench bench(familie);
        const QString before = QString::fromStdString(bench.editor->Cell(1, 1).text);
        bench.Focus(1);
        bench.Click(1, 1);
        InPlaceCombo* combo = bench.Table().OpenComboBox();
        QVERIFY(combo);
        QSignalSpy closed(combo, &InPlaceCombo::closed);
        combo->setCurrentIndex(1);
        QVERIFY(bench.editor->Entries()[1].art != art::kWeekly);
        QTest::keyClick(combo, Qt::Key_Escape);
        QCOMPARE(bench.editor->Entries()[1].art, art::kWeekly);
        QCOMPARE(bench.Table().model()->index(1, 1).data().toString(), before);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(2).toString(), before);
        QCOMPARE(closed.at(0).at(3).toBool(), true);
    }

    // Cell check boxes act on the first click, as the editor's rules say.
    void checkBoxesFollowTheEditor_data() {
        QTest::addColumn<int>("familie");
        QTest::addColumn<std::vector<int>>("clicks");  // columns clicked in row 0, in order
        QTest::addColumn<std::vector<int>>("days");    // `tage` afterwards, Monday first
        QTest::addColumn<int>("alleTage");
        QTest::newRow("add Saturday") << int(familie::kTalaList) << std::vector<int>{13}
                                      << std::vector<int>{1, 1, 1, 1, 1, 1, 0} << 0;
        QTest::newRow("all days") << int(familie::kMero) << std::vector<int>{7}
                                  << std::vector<int>{1, 1, 1, 1, 1, 1, 1} << 1;
        QTest::newRow("all days, then clear Monday")
            << int(familie::kQuin) << std::vector<int>{7, 8}
            << std::vector<int>{0, 1, 1, 1, 1, 1, 1} << 0;
        QTest::newRow("all days, then not all") << int(familie::kMero) << std::vector<int>{7, 7}
                                                << std::vector<int>{1, 0, 0, 0, 0, 0, 0} << 0;
        QTest::newRow("the last day stays")
            << int(familie::kTalaAstro) << std::vector<int>{8, 9, 10, 11, 12}
            << std::vector<int>{0, 0, 0, 0, 1, 0, 0} << 0;
    }
    // Space in a box's cell does what a click on the box does.
    void checkBoxesFollowTheEditor() {
        QFETCH(int, familie);
        QFETCH(std::vector<int>, clicks);
        QFETCH(std::vector<int>, days);
        QFETCH(int, alleTage);
        for (const bool byKeys : {false, true}) {
            TableBench bench(familie);
            for (int column : clicks) {
                if (byKeys)
                    bench.KeyAt(0, column, Qt::Key_Space);
                else
                    bench.Click(0, column);
            }
            const m_felder& entry = bench.editor->Entries()[0];
            QCOMPARE(std::vector<int>(entry.tage.begin(), entry.tage.end()), days);
            QCOMPARE(int(entry.alleTage), alleTage);
            for (int d = 0; d < 7; ++d) {
                const QModelIndex cell = bench.Table().model()->index(0, 8 + d);
                QCOMPARE(cell.data(EntryTableModel::CheckBoxCheckedRole).toBool(),
                         days[static_cast<std::size_t>(d)] != 0);
                QCOMPARE(cell.data(Qt::CheckStateRole).toInt(),
                         days[static_cast<std::size_t>(d)] != 0 ? Qt::Checked : Qt::Unchecked);
            }
        }
    }

    // A click on a box of another row makes that row the selected one, and ticks the box.
    void aBoxClickSelectsItsRow() {
        TableBench bench(familie::kMero);
        bench.Focus(1);
        QCOMPARE(bench.editor->Selection(), 1);
        bench.Click(0, 13);  // Saturday of row 0, a working-days entry
        QCOMPARE(bench.Table().currentIndex().row(), 0);
        QCOMPARE(bench.editor->Selection(), 0);
        QCOMPARE(int(bench.editor->Entries()[0].tage[5]), 1);
    }

    // F2, Return and Alt+Down open what a click into the current row opens; Escape leaves the
    // cell as it was; Space outside a box's cell and the keys in a box's cell open nothing.
    void keysOpenWhatAClickOpens_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("opens");  // "combo", "dialog", "state" (toggled) or ""
        const auto row = [](const char* name, ColumnKind kind, Qt::Key key, int modifiers,
                            const char* opens) {
            QTest::newRow(name) << int(kind) << int(key) << modifiers << QString(opens);
        };
        row("F2 on the kind", ColumnKind::Kind, Qt::Key_F2, 0, "combo");
        row("Return on the mode", ColumnKind::Mode, Qt::Key_Return, 0, "combo");
        row("Enter on the keypad", ColumnKind::Mode, Qt::Key_Enter, Qt::KeypadModifier, "combo");
        row("Alt+Down on the mode", ColumnKind::Mode, Qt::Key_Down, Qt::AltModifier, "combo");
        row("Return on the state", ColumnKind::State, Qt::Key_Return, 0, "state");
        row("F2 on the time", ColumnKind::Time, Qt::Key_F2, 0, "dialog");
        row("Space on the kind", ColumnKind::Kind, Qt::Key_Space, 0, "");
        row("Ctrl+Return on the kind", ColumnKind::Kind, Qt::Key_Return, Qt::ControlModifier, "");
        row("F2 on a day", ColumnKind::Day, Qt::Key_F2, 0, "");
    }
    void keysOpenWhatAClickOpens() {
        QFETCH(int, kind);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, opens);
        TableBench bench(familie::kMero);
        const int column = bench.ColumnOf(ColumnKind(kind));
        const m_felder before = bench.editor->Entries()[0];
        bool dialogShown = false;
        if (opens == "dialog") {
            AnswerNextModal([&dialogShown](QWidget* dialog) {
                dialogShown = true;
                QTest::keyClick(dialog, Qt::Key_Escape);
            });
        }
        bench.KeyAt(0, column, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(dialogShown, opens == "dialog");
        QCOMPARE(bench.Table().OpenComboBox() != nullptr, opens == "combo");
        if (InPlaceCombo* combo = bench.Table().OpenComboBox())
            QTest::keyClick(combo, Qt::Key_Escape);
        m_felder expected = before;
        if (opens == "state")
            expected.schaltzustand = before.schaltzustand != 0 ? 0 : 1;
        QVERIFY(bench.editor->Entries()[0] == expected);
        // The keys stay with the table (a closed dialog hands the focus back to its own
        // parent window, which this table has not).
        QVERIFY(bench.Table().hasFocus() || opens == "dialog");
    }

    // Tab and Shift+Tab walk along the current row and leave the table at its ends; the table
    // reached by Tab has a current cell at once, framed.
    void tabWalksAlongTheRow() {
        TableBench bench(familie::kQuin);
        QLineEdit before(&bench.panel);
        QLineEdit after(&bench.panel);
        before.show();
        after.show();
        QWidget::setTabOrder(&before, &bench.Table());
        QWidget::setTabOrder(&bench.Table(), &after);
        bench.panel.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&bench.panel));
        before.setFocus();
        QTest::keyClick(&before, Qt::Key_Tab);
        QVERIFY(bench.Table().hasFocus());
        QCOMPARE(bench.Table().currentIndex(), bench.Table().model()->index(0, 0));
        const int last = bench.editor->ColumnCount() - 1;
        for (int column = 1; column <= last; ++column) {
            QTest::keyClick(&bench.Table(), Qt::Key_Tab);
            QCOMPARE(bench.Table().currentIndex().column(), column);
        }
        QTest::keyClick(&bench.Table(), Qt::Key_Tab);
        QVERIFY(after.hasFocus());
        QTest::keyClick(&after, Qt::Key_Backtab);
        QVERIFY(bench.Table().hasFocus());
        QCOMPARE(bench.Table().currentIndex().column(), last);
        QTest::keyClick(&bench.Table(), Qt::Key_Down);
        QCOMPARE(bench.Table().currentIndex(), bench.Table().model()->index(1, last));
        QCOMPARE(bench.editor->Selection(), 1);
        QTest::keyClick(&bench.Table(), Qt::Key_Home);
        QCOMPARE(bench.Table().currentIndex().column(), 0);
        QTest::keyClick(&bench.Table(), Qt::Key_Backtab);
        QVERIFY(before.hasFocus());
        QCOMPARE(bench.Table().model()->index(0, 1).data(Qt::AccessibleTextRole).toString(),
                 QString::fromStdString(bench.editor->Cell(0, 1).text));
        QVERIFY(!bench.Table().accessibleName().isEmpty());
        // Every box of a row reads as a box, ticked or not.
        QAccessibleTableInterface* cells =
            QAccessible::queryAccessibleInterface(&bench.Table())->tableInterface();
        QVERIFY(cells != nullptr);
        std::set<bool> states;
        for (int column = 0; column <= last; ++column) {
            const CellView view = bench.editor->Cell(0, column);
            const QAccessible::State state = cells->cellAt(0, column)->state();
            QCOMPARE(bool(state.checkable), view.checkBoxShown);
            if (view.checkBoxShown) {
                QCOMPARE(bool(state.checked), view.checked);
                states.insert(view.checked);
            }
        }
        QCOMPARE(states.size(), std::size_t{2});
    }

    // A channel box is refused where the editor refuses it: the last channel stays, and with no
    // free place the place-limit warning comes and the box stays clear.
    void channelBoxRefusals_data() { AddFamilies(); }
    void channelBoxRefusals() {
        QFETCH(int, familie);
        TableBench counted(familie);
        TableBench bench(familie, 4, counted.state.belegtePlaetze);
        const int firstChannel = bench.editor->ColumnCount() - 4;
        const QString placesBefore = bench.panel.findChild<QLabel*>("placesLabel")->text();

        bench.Click(0, firstChannel);  // the only channel of row 0
        QCOMPARE(int(bench.editor->Entries()[0].kanal[0]), 1);

        QString warning;
        AnswerNextModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            warning = box->text();
            box->accept();
        });
        bench.Click(0, firstChannel + 3);
        QCOMPARE(warning, QString::fromStdString(bench.texts.GetString("ALL", "20")));
        QCOMPARE(int(bench.editor->Entries()[0].kanal[3]), 0);
        QVERIFY(!bench.Table()
                     .model()
                     ->index(0, firstChannel + 3)
                     .data(EntryTableModel::CheckBoxCheckedRole)
                     .toBool());
        QCOMPARE(bench.panel.findChild<QLabel*>("placesLabel")->text(), placesBefore);
    }

    // Checking a write box whose places no longer fit brings the warning and leaves the box clear;
    // clearing one frees its places in the label at once.
    void writeBoxOnAFullProject() {
        TableBench bench(familie::kTalaList, 4, 6);
        QCOMPARE(bench.state.belegtePlaetze, 5);
        auto* writeBox2 = bench.panel.findChild<QCheckBox*>("writeBox2");
        auto* places = bench.panel.findChild<QLabel*>("placesLabel");
        QVERIFY(writeBox2->isChecked());
        QTest::mouseClick(writeBox2, Qt::LeftButton);
        QCOMPARE(bench.state.belegtePlaetze, 3);
        QVERIFY(places->text().endsWith(" 3 von 6"));
        QVERIFY(bench.editor->AddEntryRow(
            Entry(art::kWeekly, modus::kSwitch, {0, 2, 3}, {6}, 9, 0, true)));
        bench.panel.RefreshRows();
        QCOMPARE(bench.Table().model()->rowCount(), 6);

        QString warning;
        AnswerNextModal([&](QWidget* w) {
            warning = qobject_cast<QMessageBox*>(w)->text();
            qobject_cast<QMessageBox*>(w)->accept();
        });
        QTest::mouseClick(writeBox2, Qt::LeftButton);
        QCOMPARE(warning, QString::fromStdString(bench.texts.GetString("ALL", "20")));
        QVERIFY(!writeBox2->isChecked());
        QVERIFY(!bench.editor->WriteBox(1));
        QCOMPARE(bench.state.belegtePlaetze, 6);
        QVERIFY(places->text().endsWith(" 0 von 6"));
    }

    // While the delete question is open the row to be deleted is painted FEHLER, and only that
    // row; afterwards it has its own colours again.
    void deleteConfirmationPaintsTheMarkedRowFehler() {
        TableBench bench(familie::kTalaAstro);
        bench.Focus(1);
        const QColor fehler = bench.Paint(ColourKey::FEHLER);
        QVector<QColor> marked, others;
        AnswerNextModal([&](QWidget* w) {
            const QImage image = bench.Table().viewport()->grab().toImage();
            for (int row = 0; row < bench.editor->RowCount(); ++row) {
                for (int column = 0; column < bench.editor->ColumnCount(); ++column) {
                    const QRect cell = bench.Table().CellRect(row, column);
                    if (bench.Table().viewport()->rect().contains(cell))
                        (row == 1 ? marked : others) << CellColour(image, cell);
                }
            }
            qobject_cast<QMessageBox*>(w)->button(QMessageBox::No)->click();
        });
        QVERIFY(!bench.editor->DeleteEntry());
        QVERIFY(!marked.isEmpty());
        QVERIFY(!others.isEmpty());
        for (const QColor& colour : marked)
            QCOMPARE(colour, fehler);
        for (const QColor& colour : others)
            QVERIFY(colour != fehler);
        bench.panel.RefreshRows();
        const QImage after = bench.Table().viewport()->grab().toImage();
        QCOMPARE(CellColour(after, bench.Table().CellRect(0, 0)),
                 bench.Paint(bench.editor->Cell(0, 0).colour));
        QVERIFY(CellColour(after, bench.Table().CellRect(0, 0)) != fehler);
    }

    // A click that changes one entry asks the view to redraw that row only.
    void aClickRedrawsOnlyItsRow_data() {
        QTest::addColumn<int>("column");
        QTest::newRow("day box") << 13;
        QTest::newRow("state toggle") << 3;
    }
    void aClickRedrawsOnlyItsRow() {
        QFETCH(int, column);
        TableBench bench(familie::kTalaList);
        bench.Focus(1);
        QSignalSpy changed(bench.Table().model(), &QAbstractItemModel::dataChanged);
        QSignalSpy reset(bench.Table().model(), &QAbstractItemModel::modelReset);
        bench.Click(1, column);
        QCOMPARE(bench.told.size(), std::size_t{1});
        QCOMPARE(reset.count(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 1);
    }

    // Choosing a reference date computes every astro entry for that day; other rows keep
    // their times.
    void referenceDateRecomputesAstroEntries() {
        TableBench bench(familie::kTalaAstro);
        auto* picker = bench.panel.findChild<QDateEdit*>("referenceDatePicker");
        QVERIFY(picker->isVisible());
        QCOMPARE(picker->displayFormat(), QString("dd.MM."));
        const QString summer = bench.Table().model()->index(2, 16).data().toString();
        const QString fixed = bench.Table().model()->index(0, 4).data().toString();
        picker->setDate(QDate(2011, 12, 21));
        QCOMPARE(bench.editor->AstroReferenceDate(), DateTime::FromDate(2011, 12, 21));
        // Sunset at 50 N 8 E is 16:28 on 21 December, 15 minutes later with the offset.
        QCOMPARE(bench.Table().model()->index(2, 16).data().toString(), QString("16:28"));
        QCOMPARE(bench.Table().model()->index(2, 4).data().toString(), QString("16:43"));
        QVERIFY(summer != "16:28");
        QCOMPARE(bench.Table().model()->index(0, 4).data().toString(), fixed);
    }

    // The offset cell of an astro row opens the offset dialog without back button; OK with a
    // new value moves the switching time by it.
    void astroOffsetCellOpensTheDialog() {
        TableBench bench(familie::kTalaAstro);
        bench.Focus(2);
        bool backShown = true;
        AnswerNextModal([&](QWidget* w) {
            backShown = w->findChild<QPushButton*>("backButton")->isVisible();
            w->findChild<QLineEdit*>("offsetEdit")->setText("-30");
            w->findChild<QPushButton*>("okButton")->click();
        });
        bench.Click(2, 15);
        QVERIFY(!backShown);
        QCOMPARE(bench.editor->Entries()[2].astroOffset, -30);
        QCOMPARE(bench.Table().model()->index(2, 15).data().toString(), QString("-30"));
        QCOMPARE(bench.Table().model()->index(2, 4).data().toString(), QString("21:10"));
    }

    // The time picker opens just below its cell and its value goes into the entry.
    void timePickerOpensBelowItsCell() {
        TableBench bench(familie::kMero);
        bench.Focus(0);
        const QPoint below =
            bench.Table().viewport()->mapToGlobal(bench.Table().CellRect(0, 4).bottomLeft());
        QPoint shownAt;
        AnswerNextModal([&](QWidget* w) {
            shownAt = w->pos();
            w->findChild<QDateTimeEdit*>("picker")->setTime(QTime(7, 45));
            w->findChild<QPushButton*>("okButton")->click();
        });
        bench.Click(0, 4);
        QCOMPARE(shownAt, below);
        QCOMPARE(bench.Table().model()->index(0, 4).data().toString(), QString("07:45"));
    }

    // A row marked because its cycle went away is painted INAKTIV (AKTIV in Quin) and its
    // check boxes take no clicks.
    void markedRowsArePaintedAndLocked_data() {
        QTest::addColumn<int>("familie");
        QTest::addColumn<int>("marked");
        QTest::newRow("Tala list") << int(familie::kTalaList) << int(ColourKey::INAKTIV);
        QTest::newRow("Quin") << int(familie::kQuin) << int(ColourKey::AKTIV);
    }
    void markedRowsArePaintedAndLocked() {
        QFETCH(int, familie);
        QFETCH(int, marked);
        TableBench bench(familie);
        bench.state.zyklen.SetActive(0, false);
        bench.editor->CyclesChanged();
        bench.panel.RefreshRows();
        QVERIFY(bench.editor->Entries()[3].geloescht != 0);
        const QImage image = bench.Table().viewport()->grab().toImage();
        QCOMPARE(CellColour(image, bench.Table().CellRect(3, 1)), bench.Paint(ColourKey(marked)));
        const m_felder before = bench.editor->Entries()[3];
        bench.Click(3, 13);
        QVERIFY(bench.editor->Entries()[3] == before);
    }

    // A double click below the last row asks for the new-entry wizard; one on a row does not.
    void doubleClickOnTheEmptyArea() {
        TableBench bench(familie::kMero);
        QSignalSpy spy(&bench.panel, &EditorPanel::newEntryRequested);
        const QRect first = bench.Table().CellRect(0, 0);
        QTest::mouseDClick(bench.Table().viewport(), Qt::LeftButton, Qt::NoModifier,
                           QPoint(first.left() + 2, first.center().y()));
        QCOMPARE(spy.count(), 0);
        const QRect last = bench.Table().CellRect(bench.editor->RowCount() - 1, 4);
        QTest::mouseDClick(bench.Table().viewport(), Qt::LeftButton, Qt::NoModifier,
                           QPoint(last.center().x(), last.bottom() + 20));
        QCOMPARE(spy.count(), 1);
    }

    // The wheel scrolls one row for exactly one notch, and not with one button or key held.
    void wheelScrollsOneRowPerNotch_data() {
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("rows");  // top row afterwards, starting from 3
        QTest::newRow("one notch down") << -120 << 0 << 0 << 4;
        QTest::newRow("one notch up") << 120 << 0 << 0 << 2;
        QTest::newRow("two notches") << -240 << 0 << 0 << 3;
        QTest::newRow("half a notch") << -60 << 0 << 0 << 3;
        QTest::newRow("shift held") << -120 << 0 << int(Qt::ShiftModifier) << 3;
        QTest::newRow("right button held") << -120 << int(Qt::RightButton) << 0 << 3;
        QTest::newRow("shift and ctrl held")
            << -120 << 0 << int(Qt::ShiftModifier | Qt::ControlModifier) << 4;
    }
    void wheelScrollsOneRowPerNotch() {
        QFETCH(int, delta);
        QFETCH(int, buttons);
        QFETCH(int, modifiers);
        QFETCH(int, rows);
        TableBench bench(familie::kTalaList, 4, 200);
        for (int hour = 0; hour < 20; ++hour)
            bench.editor->AddEntryRow(Entry(art::kWeekly, modus::kSwitch, {0}, {0}, hour, 0, true));
        bench.panel.RefreshRows();
        QApplication::processEvents();
        QScrollBar* bar = bench.Table().verticalScrollBar();
        bar->setValue(3);
        const QPoint at = bench.CellCentre(3, 4);
        QWheelEvent wheel(at, bench.Table().viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::MouseButtons(buttons), Qt::KeyboardModifiers(modifiers),
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(bench.Table().viewport(), &wheel);
        QCOMPARE(bar->value(), rows);
        // Page steps of the scroll bar are refused.
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(bar->value(), rows);
    }

    // Scrolling while the combo is open ends the edit with the chosen text.
    void scrollingCommitsTheCombo() {
        TableBench bench(familie::kTalaList, 4, 200);
        for (int hour = 0; hour < 20; ++hour)
            bench.editor->AddEntryRow(Entry(art::kWeekly, modus::kSwitch, {0}, {0}, hour, 0, true));
        bench.panel.RefreshRows();
        QApplication::processEvents();
        bench.Focus(1);
        bench.Click(1, 2);
        InPlaceCombo* combo = bench.Table().OpenComboBox();
        QVERIFY(combo);
        QSignalSpy closed(combo, &InPlaceCombo::closed);
        combo->setCurrentIndex(1);
        bench.Table().verticalScrollBar()->setValue(2);
        QVERIFY(!bench.Table().OpenComboBox());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(3).toBool(), false);
        QCOMPARE(bench.editor->Entries()[1].modus, modus::kImpulse);
    }

    // The group labels and the write caption show their whole text (wrapped where their columns
    // are narrow); the caption's text stays above the write boxes. One and two channels leave
    // the caption the least room.
    void labelsShowTheirWholeText_data() {
        QTest::addColumn<int>("familie");
        QTest::addColumn<int>("channels");
        for (int channels : {1, 2, 4}) {
            QTest::addRow("Tala astro, %d", channels) << int(familie::kTalaAstro) << channels;
            QTest::addRow("Tala list, %d", channels) << int(familie::kTalaList) << channels;
            QTest::addRow("Mero, %d", channels) << int(familie::kMero) << channels;
            QTest::addRow("Quin, %d", channels) << int(familie::kQuin) << channels;
        }
    }
    void labelsShowTheirWholeText() {
        QFETCH(int, familie);
        QFETCH(int, channels);
        TableBench bench(familie, channels);
        const QList<QLabel*> labels =
            bench.panel.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(labels.size() >= 4);
        for (const QLabel* label : labels) {
            if (!label->isVisible())
                continue;
            const bool caption = label->objectName() == "writeCaption";
            // The caption's lower frame line runs along the table, below the boxes.
            const int room =
                caption ? EditorPanel::kLabelSpace - 16 + label->frameWidth() : label->height();
            QVERIFY2(label->heightForWidth(label->width()) <= room,
                     qPrintable(label->text() + " in " + QString::number(label->width())));
        }
    }
};

QTEST_MAIN(EntryTableTest)
#include "entry_table_test.moc"
