#include "methods/MFNode.h"

#include "core/bytebuffer.h"
#include "core/log.h"
#include "core/serialize.h"
#include "core/tree_line.h"
#include "job/JobExecutionContext.h"
#include "methods/MFFactory.h"
#include "result/sample/SampleList.h"

#include <cstdio>

namespace method {

MFNode::MFNode(std::int16_t type) : m_type(type) {}

MFNode::~MFNode()
{
    m_children.clear();
}

std::shared_ptr<MFNode> MFNode::getChild(std::uint32_t index) const
{
    return index < m_children.size() ? m_children[index] : std::shared_ptr<MFNode>();
}

void MFNode::addChild(const std::shared_ptr<MFNode>& child)
{
    if (!child)
        return;
    child->m_parent = this;
    m_children.push_back(child);
}

bool MFNode::insertChild(const std::shared_ptr<MFNode>& child, std::uint32_t index)
{
    if (!child || index > m_children.size())
        return false;
    child->m_parent = this;
    m_children.insert(m_children.begin() + index, child);
    return true;
}

bool MFNode::removeChild(std::uint32_t index)
{
    if (index >= m_children.size())
        return false;
    m_children.erase(m_children.begin() + index);
    return true;
}

void MFNode::removeChildren()
{
    m_children.clear();
}

void MFNode::takeChildren(MFNode& other)
{
    if (&other == this)
        return;
    m_children = std::move(other.m_children);
    other.m_children.clear();
    for (auto& child : m_children)
        child->m_parent = this;
}

MFNode* MFNode::getRoot()
{
    MFNode* node = this;
    while (node->m_parent != nullptr)
        node = node->m_parent;
    return node;
}

bool MFNode::copyTreeFrom(const MFNode& other, bool skipUncloneable)
{
    std::vector<std::shared_ptr<MFNode>> copies;
    copies.reserve(other.m_children.size());
    for (const auto& child : other.m_children) {
        auto copy = child->clone();
        if (!copy) {
            if (skipUncloneable)
                continue;
            return false;
        }
        copies.push_back(std::move(copy));
    }
    removeChildren();
    for (auto& copy : copies)
        addChild(copy);
    m_name = other.m_name;
    assignParameters(other);
    return true;
}

std::shared_ptr<MFNode> MFNode::clone() const
{
    std::shared_ptr<MFNode> copy;
    if (!MFFactory::getInstance().create(m_type, copy) || !copy)
        return {};
    if (!copy->copyTreeFrom(*this, false))
        return {};
    return copy;
}

bool MFNode::assign(const std::shared_ptr<MFNode>& other)
{
    if (!other || other->m_type != m_type)
        return false;
    if (other.get() == this)
        return true;
    std::vector<std::shared_ptr<MFNode>> children = other->m_children;
    m_children.clear();
    for (auto& child : children)
        addChild(child);
    m_name = other->m_name;
    assignParameters(*other);
    return true;
}

void MFNode::fillMetaDataTree(coreex::MetaData& metadata) const
{
    for (const auto& child : m_children)
        child->fillMetaDataTree(metadata);
    fillMetaData(metadata);
}

bool MFNode::resolveResources(job::JobExecutionContext& ctx, resource::SessionContainer& sessions)
{
    bool ok = true;
    for (const auto& child : m_children)
        ok = child->resolveResources(ctx, sessions) && ok;
    return resolveResourcesImpl(ctx, sessions) && ok;
}

bool MFNode::resolveRuntimeResources(job::JobExecutionContext& ctx, resource::SessionContainer& sessions)
{
    bool ok = true;
    for (const auto& child : m_children)
        ok = child->resolveRuntimeResources(ctx, sessions) && ok;
    return ok && resolveRuntimeResourcesImpl(ctx, sessions);
}

bool MFNode::initTree()
{
    for (const auto& child : m_children)
        if (!child->initTree())
            return false;
    return initImpl();
}

bool MFNode::beforeMethodExecuteTree(job::JobExecutionContext& ctx)
{
    bool ok = true;
    for (const auto& child : m_children) {
        if (!child->beforeMethodExecuteTree(ctx)) {
            ok = false;
            break;
        }
    }
    prepareMethodExecuteImpl(ctx);
    return ok && beforeMethodExecuteImpl(ctx);
}

bool MFNode::execute(job::JobExecutionContext& ctx)
{
    bool ok = true;
    std::size_t i = 0;
    while (i < m_children.size()) {
        MFNode& child = *m_children[i];
        if (!child.isBlockStart()) {
            if (!child.execute(ctx))
                return false;
            ++i;
            continue;
        }
        // The block from here to its block end runs once per sample.
        const sample::SampleList* samples = ctx.getSamples();
        const std::uint32_t count = samples != nullptr ? samples->getSampleCount() : 0;
        if (count == 0) {
            i = m_children.size(); // the block and every later child are skipped
            break;
        }
        std::size_t blockEnd = m_children.size();
        for (std::uint32_t s = 0; s < count && ok; ++s) {
            ctx.setCurrentSampleIndex(s);
            for (std::size_t j = i; j < m_children.size() && ok; ++j) {
                MFNode& step = *m_children[j];
                if (j > i && step.isBlockStart()) {
                    ok = false; // nested blocks fail the run
                    break;
                }
                ok = step.execute(ctx);
                if (step.isBlockEnd()) {
                    blockEnd = j;
                    break;
                }
            }
        }
        ctx.setCurrentSampleIndex(0);
        if (!ok)
            return false;
        i = blockEnd + 1;
    }
    return executeOwnHooks(ctx);
}

bool MFNode::executeOwnHooks(job::JobExecutionContext& ctx)
{
    if (ctx.isTerminated() && !finishesAMeasuredSample()) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "MFNode::execute the job was terminated: \"%s\" not begun",
                 m_name.c_str());
        return false;
    }
    ctx.setCurrentStep(this);
    bool ok = beforeMethodFunctionExecuteImpl(ctx);
    if (ok) {
        bool result = true;
        ok = executeOverride(ctx, result) ? result : executeImpl(ctx);
    }
    if (ok)
        ok = afterMethodFunctionExecuteImpl(ctx);
    ctx.setCurrentStep(nullptr);
    return ok;
}

bool MFNode::afterMethodExecuteTree(job::JobExecutionContext& ctx)
{
    for (const auto& child : m_children)
        if (!child->afterMethodExecuteTree(ctx))
            return false;
    return afterMethodExecuteImpl(ctx);
}

bool MFNode::finishTree()
{
    for (const auto& child : m_children)
        if (!child->finishTree())
            return false;
    return finishImpl();
}

void MFNode::dump(std::string& out, std::uint32_t depth) const
{
    char head[32];
    std::snprintf(head, sizeof head, "MF[%d] ", int(m_type));
    core::append_tree_line(out, int(depth), head + ("\"" + m_name + "\""), 0);
    dumpParameters(out, depth + 1);
    for (const auto& child : m_children)
        child->dump(out, depth + 1);
}

bool MFNode::serializeTree(const MFNode& step, core::bytebuffer& buffer)
{
    if (!buffer.writeLE<std::int16_t>(step.m_type) || !core::serialize(step.m_name, buffer) ||
        !buffer.writeLE<std::uint32_t>(step.getChildCount()) || !step.writeParameters(buffer))
        return false;
    for (const auto& child : step.m_children) {
        if (!serializeTree(*child, buffer))
            return false;
    }
    return true;
}

bool MFNode::childCountFits(std::uint32_t count, const core::bytebuffer& buffer)
{
    return count <= buffer.remaining() / kMinStoredStep;
}

bool MFNode::deserializeTree(std::shared_ptr<MFNode>& step, core::bytebuffer& buffer, std::uint32_t depth)
{
    std::int16_t type = 0;
    std::string name;
    std::uint32_t count = 0;
    if (depth > kMaxDepth || !buffer.readLE(type) || !core::deserialize(name, buffer) ||
        !buffer.readLE(count))
        return false;
    std::shared_ptr<MFNode> node;
    if (!MFFactory::getInstance().create(type, node) || !node)
        return false;
    node->setName(name);
    if (!node->readParameters(buffer) || !childCountFits(count, buffer))
        return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::shared_ptr<MFNode> child;
        if (!deserializeTree(child, buffer, depth + 1))
            return false;
        node->addChild(child);
    }
    step = std::move(node);
    return true;
}

} // namespace method
