#pragma once

#include <QDialog>

#include <memory>

#include "models/editor_port.h"

class QLineEdit;

namespace Ui {
class DateTimeOffsetDialog;
}

namespace vorlan {

// The two-part offset dialog (CDateTimeOffset, dialog 187): two number fields with up-down
// arrows (hours and minutes in time mode, days and months in date mode), their labels, a heading
// and one check box. The arrow keys step a field as its arrow buttons do. A typed value above the
// field's limit (models/offset_fields.h) beeps and is written back clamped. The caption is
// "<captionApp> <<captionMode>>". The dialog opens where it was last closed.
class DateTimeOffsetDialog : public QDialog {
    Q_OBJECT

  public:
    DateTimeOffsetDialog(const RepeatOffsetRequest& request, bool timeMode,
                         QWidget* parent = nullptr);
    ~DateTimeOffsetDialog() override;

    void SetButtonTexts(const QString& ok, const QString& cancel);

    // The two numbers and the check box as they stand.
    RepeatOffset Value() const;

    void done(int result) override;

  protected:
    // The up and down arrow keys step the field that has the focus, as its arrow buttons do.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Clamp(int field);
    void Step(int field, int direction);
    QLineEdit* Field(int field) const;

    std::unique_ptr<Ui::DateTimeOffsetDialog> m_ui;
    bool m_timeMode;
};

}  // namespace vorlan
