/*
 * Lets the user choose region, kind, state and channels for a takeover of holidays and shows at
 * once what the choice would create. The widgets hold the choice: Choice() reads it from them,
 * Refresh() hands it to the preview function of the setup and shows the resulting plan. OK is
 * enabled only for a plan that can be carried out, and the caller then gets the same choice that
 * was previewed last.
 */
#include "dialogs/holiday_takeover_dialog.h"

#include <QDate>
#include <QDialog>
#include <QLocale>

#include "controls/qt_bridge.h"
#include "ui_holiday_takeover_dialog.h"

namespace vorlan {

namespace {

// Fills and runs the form inside a dialog owned by the caller. Setup and texts are kept by
// reference and must outlive it, and since the slots capture this object, it has to stay in place
// while the dialog runs.
class TakeoverForm {
  public:
    TakeoverForm(QDialog& dialog, const HolidayTakeoverSetup& setup, const CVermischtes& texts)
        : m_setup(setup), m_texts(texts) {
        m_ui.setupUi(&dialog);
        // Collects the four boxes in channel order, so that the loops can reach them by index.
        m_boxes = {m_ui.channelBox1, m_ui.channelBox2, m_ui.channelBox3, m_ui.channelBox4};
        dialog.setWindowTitle(Text(holiday_text::kCaption));
        m_ui.planList->setAccessibleName(Text(holiday_text::kCaption));
        m_ui.regionLabel->setText(Text(holiday_text::kRegion));
        m_ui.kindLabel->setText(Text(holiday_text::kAs));
        m_ui.stateLabel->setText(Text(holiday_text::kState));
        m_ui.channelsLabel->setText(Text(holiday_text::kChannels));
        m_ui.okButton->setText(UiText(texts, "ALL", "1"));
        m_ui.cancelButton->setText(UiText(texts, "ALL", "2"));
        for (const HolidayRegionChoice& choice : setup.regions)
            m_ui.regionBox->addItem(ToQString(choice.Name(setup.language)),
                                    ToQString(choice.Code()));
        // findData gives -1 for a region that is not in the list; max turns that into 0, the first
        // region.
        m_ui.regionBox->setCurrentIndex(
            std::max(0, m_ui.regionBox->findData(ToQString(setup.start.region))));
        // Each entry carries its art value as data, so Choice() does not depend on the entry's
        // position or text.
        m_ui.kindBox->addItem(Text(holiday_text::kPeriod), art::kPeriod);
        if (setup.kind == HolidayTakeoverKind::SpecialDaysOrPeriods) {
            for (int a = art::kFirstSpecialDay; a <= art::kLastSpecialDay; ++a) {
                // The shown number counts from 1: for a equal to art::kFirstSpecialDay the
                // difference is 0 and the text gets 1.
                m_ui.kindBox->addItem(
                    Text(holiday_text::kSpecialDay, {a - art::kFirstSpecialDay + 1}), a);
            }
        }
        // With the period as its only entry there is nothing to choose, so the box is shown but
        // locked.
        m_ui.kindBox->setEnabled(m_ui.kindBox->count() > 1);
        m_ui.stateBox->addItem(ToQString(setup.offText), 0);
        m_ui.stateBox->addItem(ToQString(setup.onText), 1);
        // Off was added first and on second, so the index matches the data value.
        m_ui.stateBox->setCurrentIndex(setup.start.on ? 1 : 0);
        for (int k = 0; k < kChannels; ++k) {
            QCheckBox* box = m_boxes[static_cast<std::size_t>(k)];
            box->setText(Text(holiday_text::kChannel, {k + 1}));
            box->setVisible(k < setup.channels);
            // A box beyond the project's channels is hidden and also unchecked, whatever the start
            // values say. With two channels, k = 2 and k = 3 are such boxes.
            box->setChecked(k < setup.channels &&
                            setup.start.channels[static_cast<std::size_t>(k)]);
            QObject::connect(box, &QCheckBox::toggled, &dialog, [this] { Refresh(); });
        }
        // Connected only after the boxes are filled and preset, so that filling them does not
        // start a preview for each entry; the single Refresh() below does the first one.
        for (QComboBox* combo : {m_ui.regionBox, m_ui.kindBox, m_ui.stateBox}) {
            QObject::connect(combo, &QComboBox::currentIndexChanged, &dialog,
                             [this] { Refresh(); });
        }
        QObject::connect(m_ui.okButton, &QPushButton::clicked, &dialog, &QDialog::accept);
        QObject::connect(m_ui.cancelButton, &QPushButton::clicked, &dialog, &QDialog::reject);
        m_ui.okButton->setDefault(true);
        Refresh();
    }

    // Reads the choice from the widgets, both for each preview and for the final result. The state
    // is read even while its box is hidden, so for a special day it still holds the last setting
    // of that box.
    HolidayTakeoverChoice Choice() const {
        HolidayTakeoverChoice choice;
        choice.region = m_ui.regionBox->currentData().toString().toStdString();
        choice.art = m_ui.kindBox->currentData().toInt();
        choice.on = m_ui.stateBox->currentData().toInt() != 0;
        // Channels the project does not have keep the value a new HolidayTakeoverChoice gives
        // them.
        for (int k = 0; k < kChannels && k < m_setup.channels; ++k) {
            choice.channels[static_cast<std::size_t>(k)] =
                m_boxes[static_cast<std::size_t>(k)]->isChecked();
        }
        return choice;
    }

  private:
    QString Text(int key, std::initializer_list<int> numbers = {}) const {
        return ToQString(HolidayText(m_texts, key, numbers));
    }

    // The list and the places of what the current choice creates.
    void Refresh() {
        const HolidayTakeoverChoice choice = Choice();
        const bool period = choice.art == art::kPeriod;
        // The state can be chosen only for a period; for a special day its label and box
        // disappear.
        m_ui.stateLabel->setVisible(period);
        m_ui.stateBox->setVisible(period);
        const HolidayTakeoverPlan plan = m_setup.preview(choice);
        // Deletes the items of the previous plan, headings included; the list is built anew on
        // every change.
        m_ui.planList->clear();
        QTreeWidgetItem* group = nullptr;
        bool inFirstGroup = false;
        const QLocale locale;
        for (const HolidayTakeoverRow& row : plan.rows) {
            // A heading is added before the first row and wherever the flag differs from the row
            // before. Rows of one group must therefore follow each other in the plan: the flags
            // yes, yes, no give two headings, but yes, no, yes would give three.
            if (group == nullptr || row.referenceYearOnly != inFirstGroup) {
                inFirstGroup = row.referenceYearOnly;
                group = new QTreeWidgetItem(m_ui.planList);
                group->setText(0, row.referenceYearOnly
                                      ? Text(holiday_text::kReferenceYearOnly, {plan.year})
                                      : Text(holiday_text::kEveryYear));
                // Takes effect only on an item that is already in a tree, which the constructor
                // call above has ensured.
                group->setFirstColumnSpanned(true);
                QFont bold = group->font(0);
                bold.setBold(true);
                group->setFont(0, bold);
            }
            // Added to the list itself and not below the heading, so the rows are not indented and
            // cannot be collapsed.
            auto* item = new QTreeWidgetItem(m_ui.planList);
            const QDate date(row.datum.Year(), row.datum.Month(), row.datum.Day());
            item->setText(0, locale.toString(date, QStringLiteral("ddd, dd.MM.yyyy")));
            item->setText(1, ToQString(row.name));
            // The third column has room for one remark; a holiday that is already there says so
            // even if it also moves with Easter.
            if (row.alreadyThere)
                item->setText(2, Text(holiday_text::kAlreadyThere));
            else if (row.rule == HolidayRuleKind::Easter)
                item->setText(2, Text(holiday_text::kWithEaster));
        }
        m_ui.planList->resizeColumnToContents(0);
        m_ui.planList->resizeColumnToContents(1);
        // The normal text is the starting point and is replaced when something stands in the way.
        // A missing channel is reported before a lack of places, so only one reason shows at a
        // time.
        QString places = Text(holiday_text::kPlaces, {static_cast<int>(plan.entries.size()),
                                                      plan.places, plan.freePlaces});
        if (!plan.channelChosen)
            places = Text(holiday_text::kNoChannel);
        else if (!plan.Fits())
            places = Text(holiday_text::kDoesNotFit, {plan.places, plan.freePlaces});
        m_ui.placesLabel->setText(places);
        // A plan without entries also locks OK, although the label then shows the normal text.
        m_ui.okButton->setEnabled(plan.channelChosen && plan.Fits() && !plan.entries.empty());
    }

    const HolidayTakeoverSetup& m_setup;
    const CVermischtes& m_texts;
    Ui::HolidayTakeoverDialog m_ui;
    std::array<QCheckBox*, kChannels> m_boxes{};
};

}  // namespace

std::optional<HolidayTakeoverChoice> ChooseHolidayTakeover(const HolidayTakeoverSetup& setup,
                                                           const CVermischtes& texts,
                                                           QWidget* parent) {
    // Declared before the form, because the form puts its widgets into it; both stay alive until
    // the choice has been read.
    QDialog dialog(parent);
    TakeoverForm form(dialog, setup, texts);
    // Cancel, Escape and closing the window all count as rejected and give no value.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Closing only hid the dialog, so its widgets still hold the choice.
    return form.Choice();
}

}  // namespace vorlan
