#include "Platform/TerminationSignals.h"
#include "Widgets/Shared/WidgetConfigIntents.h"
#include "Widgets/SigilwickExtension/SigilwickValues.h"
#include "Widgets/Shared/DayWidgetMain.h"

// sigilwick [--render FILE.png] [--appearance light|dark]: the widget on the desktop, or drawn into a PNG.
int main(int argc, char** argv)
{
    // A signal before the widget can act waits for its TerminationSignals::install().
    platform::TerminationSignals::blockUntilInstalled();
    return widgets::runDayWidget<widgets::SGWKWidgetMacConfigIntent>(argc, argv, widgets::sigilwickValues());
}
