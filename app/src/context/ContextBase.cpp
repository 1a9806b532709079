#include "context/ContextBase.h"

namespace context {

ContextBase::ContextBase(QObject* parent) : QObject(parent) {}

ContextBase::~ContextBase() = default;

} // namespace context
