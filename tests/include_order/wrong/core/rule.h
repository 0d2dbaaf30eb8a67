#pragma once
// A rule of the lowest layer.
namespace zv {
int rule(int n);
}
