/*
 * Turns a page request into the matching modal dialog and returns the closing code with the page
 * as the user left it. The type held in the request's page variant selects the dialog. Most pages
 * share the RunPage template; the astro offset page is translated into the request of a dialog
 * that the editor uses as well.
 */
#include "dialogs/qt_wizard_port.h"

#include <type_traits>

#include "dialogs/astro_offset_dialog.h"
#include "dialogs/channel_page_dialog.h"
#include "dialogs/list_page_dialog.h"
#include "dialogs/options_page_dialog.h"
#include "dialogs/pickers_page_dialog.h"
#include "dialogs/switch_state_page_dialog.h"
#include "dialogs/weekday_page_dialog.h"

namespace vorlan {

namespace {

// `Dialog` needs a constructor taking request and parent, and a Page() method. The page is
// returned whatever the code, after Cancel or Back too, so the caller has to look at the code
// first.
template <class Dialog>
PageAnswer RunPage(const PageRequest& request, QWidget* parent) {
    Dialog dialog(request, parent);
    const int code = dialog.exec();
    // Page() refers into the dialog, so the answer has to be built before the dialog goes out of
    // scope.
    return {code, dialog.Page()};
}

// The astro offset page is the offset dialog of the astro table with its back button.
PageAnswer RunAstroOffsetPage(const PageRequest& request, const AstroOffsetPage& page,
                              QWidget* parent) {
    AstroOffsetRequest offset;
    offset.start = page.Value();
    offset.caption = request.caption;
    offset.line = page.Line();
    offset.block = request.prompt;
    offset.okText = request.buttons.next;
    offset.cancelText = request.buttons.cancel;
    offset.backText = request.buttons.back;
    // Both the page and the wizard have to allow the button: a page that shows it still gets none
    // when the request hides it.
    offset.showBack = page.BackShown() && request.buttons.backShown;
    AstroOffsetDialog dialog(offset, parent);
    const int code = dialog.exec();
    return {code, dialog.page()};
}

}  // namespace

PageAnswer QtWizardPort::ShowPage(const PageRequest& request) {
    QWidget* parent = parentWidget();
    // The dialogs fetch their page from the request with std::get, which throws on the wrong type.
    // Choosing the dialog by the visited type keeps the two in step.
    return std::visit(
        [&](const auto& page) -> PageAnswer {
            using Page = std::decay_t<decltype(page)>;
            // if constexpr drops the branches that do not match, so the last call is compiled only
            // for types without a branch of their own. A new page type needs a branch here, since
            // RunAstroOffsetPage accepts only an AstroOffsetPage.
            if constexpr (std::is_same_v<Page, ChannelPage>)
                return RunPage<ChannelPageDialog>(request, parent);
            else if constexpr (std::is_same_v<Page, ListPage>)
                return RunPage<ListPageDialog>(request, parent);
            else if constexpr (std::is_same_v<Page, SwitchStatePage>)
                return RunPage<SwitchStatePageDialog>(request, parent);
            else if constexpr (std::is_same_v<Page, DateTimePage>)
                return RunPage<PickersPageDialog>(request, parent);
            else if constexpr (std::is_same_v<Page, WeekdayPage>)
                return RunPage<WeekdayPageDialog>(request, parent);
            else if constexpr (std::is_same_v<Page, OptionsPage>)
                return RunPage<OptionsPageDialog>(request, parent);
            else
                return RunAstroOffsetPage(request, page, parent);
        },
        request.page);
}

}  // namespace vorlan
