// The desktop's App::main: the App lives in main()'s frame for the whole run. (The
// browser's, whose frames outlive main(), is AppMainWeb.cpp.)
#include <exception>
#include <iostream>

#include "platform/app/App.h"

namespace ragbox {

int App::main(int argc, char** argv) {
    AppOptions options;
    if (auto exitCode = AppOptions::parse(argc, argv, options)) return *exitCode;
    try {
        return App(std::move(options)).run();
    } catch (const std::exception& e) {
        std::cerr << "ragbox: internal failure: " << e.what() << '\n';
        return kExitFailure;
    }
}

}  // namespace ragbox
