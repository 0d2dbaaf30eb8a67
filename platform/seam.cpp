#include "platform/seam.h"

#include <QtGlobal>

namespace zv {

namespace {

const Seam realDesktop;
const Seam *inForce = &realDesktop;

} // namespace

const Seam &seam()
{
    return *inForce;
}

ScopedSeam::ScopedSeam() : Seam(*inForce), mPrevious(inForce)
{
    inForce = this;
}

ScopedSeam::~ScopedSeam()
{
    // Scopes end in reverse order; one that outlived an inner one would put a dead seam back.
    if (inForce != this) qFatal("ScopedSeam ended out of order");
    inForce = mPrevious;
}

} // namespace zv
