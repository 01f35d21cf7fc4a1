#include "Platform/TerminationSignals.h"
#include "Widgets/Shared/WidgetConfigIntents.h"
#include "Widgets/RunewickExtension/RunewickValues.h"
#include "Widgets/Shared/DayWidgetMain.h"

// runewick [--render FILE.png] [--appearance light|dark]: the widget on the desktop, or drawn into a PNG.
int main(int argc, char** argv)
{
    // A signal before the widget can act waits for its TerminationSignals::install().
    platform::TerminationSignals::blockUntilInstalled();
    return widgets::runDayWidget<widgets::RUWKWidgetMacConfigIntent>(argc, argv, widgets::runewickValues());
}
