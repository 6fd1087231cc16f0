// The entry point: runs the game, or hands over to the copy that already runs.
#include "app/app.h"

int main() {
    auto* app = new TApp;
    if (app->claimLaunch()) app->Run();
    delete app;
    return 0;
}
