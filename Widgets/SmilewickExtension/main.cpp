#include "Platform/TerminationSignals.h"
#include "Widgets/Shared/WidgetConfigIntents.h"
#include "Widgets/SmilewickExtension/SmilewickValues.h"
#include "Widgets/Shared/DayWidgetMain.h"

// smilewick [--render FILE.png] [--appearance light|dark]: the widget on the desktop, or drawn into a PNG.
int main(int argc, char** argv)
{
    // A signal before the widget can act waits for its TerminationSignals::install().
    platform::TerminationSignals::blockUntilInstalled();
    return widgets::runDayWidget<widgets::SMWKWidgetMacConfigIntent>(argc, argv, widgets::smilewickValues());
}
