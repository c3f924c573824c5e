/*
 * Watches the application's events for the file list of a Qt file dialog and puts a proxy model
 * over it that rewrites two columns. The filter only recognises the list and queues the work;
 * Apply() then installs the proxy, sets the column widths and enlarges the dialog. The proxy's
 * object name marks a dialog that is already done, so that showing it again changes nothing.
 */
#include "dialogs/file_dialog_language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QPointer>
#include <QTreeView>

namespace vorlan {

namespace {

// The columns of QFileSystemModel.
constexpr int kSizeColumn = 1;
// The column between size and date keeps its text, but its width is adapted too.
constexpr int kDateColumn = 3;

// Sizes and dates of the dialog's list in the default locale.
class LocalisedFileColumns : public QIdentityProxyModel {
  public:
    static constexpr const char* kName = "programLanguageColumns";

    explicit LocalisedFileColumns(QObject* parent) : QIdentityProxyModel(parent) {
        // findChild looks for this name to tell whether the dialog already has the proxy.
        setObjectName(QString::fromLatin1(kName));
    }

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        const int column = index.column();
        // Other roles, other columns and other source models pass through unchanged.
        if (role != Qt::DisplayRole || files == nullptr ||
            (column != kSizeColumn && column != kDateColumn))
            return QIdentityProxyModel::data(index, role);
        // The file model understands only its own indexes, so the proxy's index is translated
        // before it is asked.
        const QModelIndex source = mapToSource(index);
        if (column == kDateColumn)
            return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        // A folder keeps what the file model shows for it instead of a formatted byte count.
        if (files->isDir(source))
            return QIdentityProxyModel::data(index, role);
        return QLocale().formattedDataSize(files->size(source));
    }
};

// Qt builds the widgets of its own dialog only when no desktop dialog takes its place, at the
// latest when it is shown: the dialog is taken when its list of files appears.
class ApplyWhenShown : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || watched->objectName() != QLatin1String("treeView"))
            return false;
        auto* list = qobject_cast<QTreeView*>(watched);
        auto* dialog = list != nullptr ? qobject_cast<QFileDialog*>(list->window()) : nullptr;
        if (dialog != nullptr && dialog->findChild<QObject*>(
                                     QString::fromLatin1(LocalisedFileColumns::kName)) == nullptr) {
            // After the show, not inside it.
            QPointer<QFileDialog> shown(dialog);
            // The queued call may run after the dialog is gone; the QPointer is then null and
            // nothing happens.
            QMetaObject::invokeMethod(
                this,
                [shown] {
                    if (shown)
                        Apply(*shown);
                },
                Qt::QueuedConnection);
        }
        // The event is only observed, so the list still receives it.
        return false;
    }

  private:
    static void Apply(QFileDialog& dialog) {
        auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        // Checked again because two shows can queue two calls before the first one has run.
        if (list == nullptr ||
            dialog.findChild<QObject*>(QString::fromLatin1(LocalisedFileColumns::kName)) != nullptr)
            return;
        // The dialog does not own a proxy model handed to it; as its child the proxy is deleted
        // with it.
        dialog.setProxyModel(new LocalisedFileColumns(&dialog));
        QHeaderView* header = list->header();
        for (int column = kSizeColumn; column <= kDateColumn; ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        // expandedTo only enlarges: 900 x 400 becomes 900 x 460.
        dialog.resize(dialog.size().expandedTo(QSize(760, 460)));
    }
};

}  // namespace

void FollowProgramLanguageInFileDialogs(QCoreApplication& application) {
    // The application owns the filter as its child, so it works until the program ends.
    application.installEventFilter(new ApplyWhenShown(&application));
}

}  // namespace vorlan
