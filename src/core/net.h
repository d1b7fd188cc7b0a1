#pragma once

namespace Zarvel {

class Pace;
namespace Http {
class Client;
}

// What a class that makes requests works with: the application's HTTP client and the pace its runs
// rest at (null rests on real timers). `main` makes it once and hands it down like the store; both
// outlive whoever holds it. Tests hand in a client aimed at their fake server and a pace they drive.
struct Net
{
    Http::Client &http;
    Pace *pace = nullptr;
};

} // namespace Zarvel
