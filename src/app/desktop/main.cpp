// The desktop host: reads the command line, sets up the platform and runs the game in a window or
// headless, frame by frame.
#include "app/desktop/HostRun.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return host::runHost(arguments, argv[0]);
}
