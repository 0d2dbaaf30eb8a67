#pragma once
// What a fuzz target checks. A broken promise aborts, so that libFuzzer keeps the input as a finding
// and the regression driver fails on it.
#include <cstdio>
#include <cstdlib>

#define ZV_FUZZ_CHECK(condition)                                                                             \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);               \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)
