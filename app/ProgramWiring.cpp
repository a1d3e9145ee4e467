/*
 * Attaches a console link and has its WhenGone callback detach it.
 */
#include "app/ProgramWiring.h"

#include "console/ConsoleEngineLink.h"

void ProgramWiring::AttachConsole(ConsoleEngineLink& link) {
    m_console.Attach(link);
    link.WhenGone([this, &link] { m_console.Detach(link); });
}
