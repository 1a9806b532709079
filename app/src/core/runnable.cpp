#include "core/runnable.h"

namespace core {

runnable::runnable(const std::string& name) : m_name(name), m_threadName(name) {}

runnable::~runnable() = default;

const std::string& runnable::getName() const { return m_name; }

const std::string& runnable::getThreadName() const { return m_threadName; }

} // namespace core
