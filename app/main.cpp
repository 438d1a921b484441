#include <cstdio>

int main()
{
    std::puts("Kerbside");
    return 0;
}
