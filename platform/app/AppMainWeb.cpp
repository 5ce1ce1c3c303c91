// The browser's App::main. In a window the page's animation frames run the game after main()
// has given the browser its stack back, which emscripten does by unwinding it; with
// WebAssembly's own exceptions that unwinding runs the destructors on the way, so the App
// (and its engine) cannot live in a frame of that stack: it lives on the heap, as long as the
// page. A run that ends in main() (--headless, or a bad start) frees it as on the desktop.
#ifdef __EMSCRIPTEN__
#include <exception>
#include <iostream>

#include "platform/app/App.h"

namespace ragbox {

int App::main(int argc, char** argv) {
    AppOptions options;
    if (auto exitCode = AppOptions::parse(argc, argv, options)) return *exitCode;
    try {
        App* app = new App(std::move(options));
        const int code = app->run();
        delete app;
        return code;
    } catch (const std::exception& e) {
        std::cerr << "ragbox: internal failure: " << e.what() << '\n';
        return kExitFailure;
    }
}

}  // namespace ragbox
#endif
