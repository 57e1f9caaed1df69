// Counts every allocation of the process, for the benchmarks' allocations
// per item. Kept apart from the code that reads the count, so that no
// compiler sees a new and its free together.

#include <atomic>
#include <cstdlib>
#include <new>

std::atomic<std::size_t> allocations{0};

void *operator new(std::size_t size)
{
    ++allocations;
    if (void *memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void *memory) noexcept { std::free(memory); }
void operator delete(void *memory, std::size_t) noexcept { std::free(memory); }
