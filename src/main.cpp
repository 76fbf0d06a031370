/*
 * Starts the program: creates the menu window and the data module DM, shows the menu maximised,
 * runs the event loop, then frees DM.
 */
#include "Application.h"
#include "U_DM.h"
#include "U_menu.h"

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    frmmenu = new Tfrmmenu;
    DM = new TDM(&app);
    frmmenu->setAttribute(Qt::WA_DeleteOnClose);
    frmmenu->showMaximized();
    const int rc = app.exec();
    // DM is deleted by hand once the loop ends, while the menu window frees itself on close
    // through WA_DeleteOnClose.
    delete DM;
    return rc;
}
