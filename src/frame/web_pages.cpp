/*
 * Hands an address to the desktop to open, and names the site in a message if that fails.
 */
#include "frame/web_pages.h"

#include "controls/messages.h"

namespace volley {

void ShowWebPage(const Workspace& workspace, QWidget* parent, const QUrl& address)
{
    if (!workspace.desktop.Open(address))
        ShowMessage(parent, "Problem connecting to the Internet:  Visit site " + workspace.installation.webHost);
}

} // namespace volley
