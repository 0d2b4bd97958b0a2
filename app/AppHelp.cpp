#include "app/AppHelp.h"

#include "foundation/install/CRingsInst.h"
#include "foundation/util/CUiServices.h"

#include <array>

namespace {
// Pages, the job view, the dialogs and the commands that have a help topic,
// in the help file's context order.
constexpr std::array<unsigned, 20> kContextNumbers = {
    312,   304,   309,  310,  313, 303, 130, 311, 300, 32771,
    32779, 32783, 6106, 6046, 308, 301, 302, 306, 307, 305,
};
} // namespace

int HelpContextPosition(unsigned helpData) {
    // The toolkit adds its help base to every number; the low word is ours.
    const unsigned number = helpData & 0xFFFFu;
    for (std::size_t i = 0; i < kContextNumbers.size(); ++i) {
        if (kContextNumbers[i] == number)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

QString HelpContextAnchor(int position) {
    return position > 0 ? QStringLiteral("context-%1").arg(position) : QString();
}

void ShowContextHelp(const CRingsInst& paths, unsigned helpData, unsigned command) {
    if (command != kHelpContextCommand)
        return;
    UiServices().ShowHelp(paths.GetHelpFilePath(), HelpContextAnchor(HelpContextPosition(helpData)));
}
