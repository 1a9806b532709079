#pragma once
// A screen's or an exporter's hold on one step of class Step: the step as
// given and a working copy of it, typed as the class. Both stay empty for a
// step of another type id (or one whose copy cannot be made), and in a
// default-constructed handle.

#include "methods/MFNode.h"

#include <memory>

namespace method {

template <typename Step> class MFStepHandle
{
public:
    MFStepHandle() = default;
    explicit MFStepHandle(const std::shared_ptr<MFNode>& step)
    {
        if (!step || step->getType() != Step::kTypeId)
            return;
        m_copy = std::dynamic_pointer_cast<Step>(step->clone());
        if (m_copy)
            m_step = step;
    }
    ~MFStepHandle()
    {
        m_copy.reset(); // the working copy goes first
        m_step.reset();
    }

    // Holds the node and a fresh copy of it when it is a step of the class
    // (the former hold released); another node changes nothing. True when
    // the handle then holds a step and its copy.
    bool assign(const std::shared_ptr<MFNode>& step)
    {
        if (!step || step->getType() != Step::kTypeId)
            return m_step && m_copy;
        std::shared_ptr<Step> copy = std::dynamic_pointer_cast<Step>(step->clone());
        if (!copy)
            return m_step && m_copy;
        m_copy = std::move(copy);
        m_step = step;
        return true;
    }
    // The step takes over the edited copy; the caller commits the method's
    // edit session. False for an empty handle.
    bool commit() const { return m_step && m_copy && m_step->assign(m_copy); }

    MFStepHandle(const MFStepHandle&) = delete;
    MFStepHandle& operator=(const MFStepHandle&) = delete;

    const std::shared_ptr<MFNode>& getStep() const { return m_step; }
    const std::shared_ptr<Step>& getCopy() const { return m_copy; }

private:
    std::shared_ptr<MFNode> m_step;
    std::shared_ptr<Step> m_copy;
};

} // namespace method
