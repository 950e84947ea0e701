#include <cstdio>
#include "Platform/Core/Engine.h"

int main() {
    Platform::Engine engine;
    engine.Step(1);
    std::puts("myproject: engine ran one frame");
    return 0;
}
