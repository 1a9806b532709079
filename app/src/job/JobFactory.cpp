#include "job/JobFactory.h"

#include "job/Job.h"

namespace job {

JobFactory::JobFactory()
{
    for (const std::uint16_t type : {std::uint16_t(0), std::uint16_t(1)})
        registerCreator(type, [type](std::uint64_t jobId) { return std::make_shared<Job>(jobId, type); });
}

std::shared_ptr<AbstractJob> JobFactory::create(std::uint16_t jobType, std::uint64_t jobId) const
{
    const auto it = m_creators.find(jobType);
    return it != m_creators.end() && it->second ? it->second(jobId) : nullptr;
}

void JobFactory::registerCreator(std::uint16_t jobType, CreateFn create)
{
    m_creators[jobType] = std::move(create);
}

void JobFactory::unregisterCreator(std::uint16_t jobType)
{
    m_creators.erase(jobType);
}

} // namespace job
