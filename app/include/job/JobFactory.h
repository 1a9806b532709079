#pragma once
// Makes jobs by job type for the job service. A new factory creates a
// job::Job for the types 0 and 1, carrying that type.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace job {

class AbstractJob;

class JobFactory
{
public:
    using CreateFn = std::function<std::shared_ptr<AbstractJob>(std::uint64_t jobId)>;

    JobFactory();

    // Null when no creator is registered for the type.
    std::shared_ptr<AbstractJob> create(std::uint16_t jobType, std::uint64_t jobId) const;
    // Inserts or replaces.
    void registerCreator(std::uint16_t jobType, CreateFn create);
    void unregisterCreator(std::uint16_t jobType);

private:
    std::map<std::uint16_t, CreateFn> m_creators;
};

} // namespace job
