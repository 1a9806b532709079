#pragma once
// What a job executes: a method (a copy, or the name of a stored method) and
// the samples to run it on.

#include "methods/Method.h"
#include "result/sample/SampleList.h"

#include <cstdint>
#include <string>

namespace job {

class IJobExecutionTarget
{
public:
    virtual ~IJobExecutionTarget() = default;
    // The only type a job accepts is 1.
    virtual std::uint32_t getType() const = 0;
    // Whether the job counts against the job service's job limit.
    virtual bool getFlag() const = 0;
};

class JobExecutionTarget : public IJobExecutionTarget
{
public:
    enum Kind : std::uint32_t
    {
        kStoredMethod = 0, // loaded by name from the method storage
        kMethodCopy = 1,   // the target holds the method
    };

    // A copy of the method (the step tree is cloned); the samples are shared.
    JobExecutionTarget(const method::Method& method, const sample::SampleList& samples, bool flag = true)
        : m_kind(kMethodCopy), m_method(method), m_samples(samples), m_flag(flag)
    {
    }
    JobExecutionTarget(const std::string& methodName, std::uint16_t resourceType)
        : m_kind(kStoredMethod), m_methodName(methodName), m_resourceType(resourceType)
    {
    }
    JobExecutionTarget(const std::string& methodName, const sample::SampleList& samples,
                       std::uint16_t resourceType)
        : m_kind(kStoredMethod), m_methodName(methodName), m_resourceType(resourceType), m_samples(samples)
    {
    }

    std::uint32_t getType() const override { return 1; }
    bool getFlag() const override { return m_flag; }

    Kind getKind() const { return m_kind; }
    const std::string& getMethodName() const { return m_methodName; }
    std::uint16_t getResourceType() const { return m_resourceType; }
    method::Method& getMethod() { return m_method; }
    sample::SampleList& getSamples() { return m_samples; }

private:
    Kind m_kind;
    std::string m_methodName;
    std::uint16_t m_resourceType = 0;
    method::Method m_method;
    sample::SampleList m_samples;
    bool m_flag = true;
};

} // namespace job
