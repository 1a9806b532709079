#pragma once
// A method step and node of a step tree.
//
// A node has a signed 16-bit type id (1..31 for the concrete steps, -1 for the
// method root), a free name, child steps held through shared pointers and a
// plain pointer to its parent. Concrete steps override the parameter hooks
// for their parameter record; the tree operations below are shared.
//
// Stored form of one step subtree (little-endian):
//   type id       i16
//   name          u32 length including the NUL, the bytes, the NUL
//   child count   u32
//   parameters    as writeParameters() writes them
//   children      child count subtrees in this same form
// Reading refuses steps nested deeper than kMaxDepth below the method and a
// child count that the bytes left cannot hold.
//
// A tree has no lock; one thread works on a tree at a time.
//
// A job drives the step hooks through the walks below, on the job's thread:
// resolveResources, initTree, resolveRuntimeResources, then
// beforeMethodExecuteTree, execute and afterMethodExecuteTree, and
// finishTree. Each walk visits the children before the node's own hook.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace core {
class bytebuffer;
}
namespace coreex {
class MetaData;
}
namespace job {
class JobExecutionContext;
}
namespace resource {
class SessionContainer;
}

namespace method {

class MFNode
{
public:
    // Fills the pointer with a new default-constructed step of one class.
    using CreateFn = void (*)(std::shared_ptr<MFNode>& step);

    // Levels of steps below a method that a stored or imported tree may have.
    static constexpr std::uint32_t kMaxDepth = 16;
    // The least number of bytes a stored subtree takes: type id, the empty
    // name (its length word and NUL) and the child count.
    static constexpr std::uint32_t kMinStoredStep = 2 + 5 + 4;

    explicit MFNode(std::int16_t type);
    virtual ~MFNode();

    MFNode(const MFNode&) = delete;
    MFNode& operator=(const MFNode&) = delete;

    // Parameter hooks; the defaults store and show nothing.
    virtual bool writeParameters(core::bytebuffer& buffer) const { return true; }
    virtual bool readParameters(core::bytebuffer& buffer) { return true; }
    virtual void fillMetaData(coreex::MetaData& metadata) const {}
    // Copies the parameters of another node of the same class.
    virtual void assignParameters(const MFNode& other) {}
    virtual void dumpParameters(std::string& out, std::uint32_t depth) const {}
    virtual bool isBlockStart() const { return false; }
    virtual bool isBlockEnd() const { return false; }
    // "MF[type] \"name\"" as a branch at depth, then the parameters and the
    // children one level deeper.
    virtual void dump(std::string& out, std::uint32_t depth) const;

    // Step hooks; the defaults succeed and do nothing.
    virtual bool onSuspend(job::JobExecutionContext&) { return true; }
    virtual bool onTerminate(job::JobExecutionContext&) { return true; }
    virtual bool onResume(job::JobExecutionContext&) { return true; }
    virtual bool isEnabled() const { return true; }
    // A step that still begins once its job was terminated: one that
    // finishes a measured sample (its calculation, its report).
    virtual bool finishesAMeasuredSample() const { return false; }
    // Adds the sessions the step needs for the whole job, or for the run.
    virtual bool resolveResourcesImpl(job::JobExecutionContext&, resource::SessionContainer&) { return true; }
    virtual bool resolveRuntimeResourcesImpl(job::JobExecutionContext&, resource::SessionContainer&)
    {
        return true;
    }
    virtual bool initImpl() { return true; }
    virtual void prepareMethodExecuteImpl(job::JobExecutionContext&) {}
    virtual bool beforeMethodExecuteImpl(job::JobExecutionContext&) { return true; }
    virtual bool beforeMethodFunctionExecuteImpl(job::JobExecutionContext&) { return true; }
    virtual bool executeImpl(job::JobExecutionContext&) { return true; }
    virtual bool afterMethodFunctionExecuteImpl(job::JobExecutionContext&) { return true; }
    virtual bool afterMethodExecuteImpl(job::JobExecutionContext&) { return true; }
    virtual bool finishImpl() { return true; }
    // True when it ran the step in place of executeImpl, with its result.
    virtual bool executeOverride(job::JobExecutionContext&, bool& result)
    {
        result = true;
        return false;
    }

    // Walks. resolveResources visits every child and answers the AND of all;
    // resolveRuntimeResources visits every child and calls the own hook only
    // when all succeeded; the others stop at the first failing child.
    virtual bool resolveResources(job::JobExecutionContext& ctx, resource::SessionContainer& sessions);
    virtual bool resolveRuntimeResources(job::JobExecutionContext& ctx, resource::SessionContainer& sessions);
    bool initTree();
    // prepareMethodExecuteImpl always, beforeMethodExecuteImpl after children that succeeded.
    bool beforeMethodExecuteTree(job::JobExecutionContext& ctx);
    // Runs the children (the block from a block start to a block end once per
    // sample), then the node's before-function, execute and after-function
    // hooks with the node as the context's current step. Once the job was
    // terminated, a step not begun yet is not begun (the walk ends there),
    // but for one that finishes a measured sample.
    virtual bool execute(job::JobExecutionContext& ctx);
    bool afterMethodExecuteTree(job::JobExecutionContext& ctx);
    bool finishTree();

    std::int16_t getType() const { return m_type; }
    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }

    std::uint32_t getChildCount() const { return static_cast<std::uint32_t>(m_children.size()); }
    // Empty past the end.
    std::shared_ptr<MFNode> getChild(std::uint32_t index) const;
    // Appends the child and makes this node its parent; nothing for an empty pointer.
    void addChild(const std::shared_ptr<MFNode>& child);
    // False for an empty pointer or an index beyond the count.
    bool insertChild(const std::shared_ptr<MFNode>& child, std::uint32_t index);
    bool removeChild(std::uint32_t index);
    void removeChildren();
    // Takes over the other node's children (its list is left empty).
    void takeChildren(MFNode& other);
    MFNode* getParent() const { return m_parent; }
    MFNode* getRoot();

    // Deep copy through the step factory; empty when any node of the subtree
    // has a type id without create function.
    std::shared_ptr<MFNode> clone() const;
    // Takes over a node of the same type id: its name, its parameters and its
    // children (the same child objects, now parented here; other keeps them
    // in its list too). False, nothing changed, for an empty pointer or
    // another type id.
    bool assign(const std::shared_ptr<MFNode>& other);

    // Every node's fillMetaData, children first.
    void fillMetaDataTree(coreex::MetaData& metadata) const;

    // One step subtree in the stored form; false at the first failing write.
    static bool serializeTree(const MFNode& step, core::bytebuffer& buffer);
    // Reads one subtree, creating each step through the step factory; false
    // (step untouched) when a read fails, a type id has no create function,
    // the subtree nests deeper than kMaxDepth (depth is the level of the step
    // read, 1 for a method's own steps) or a child count cannot fit.
    static bool deserializeTree(std::shared_ptr<MFNode>& step, core::bytebuffer& buffer,
                                std::uint32_t depth = 1);
    // Whether count stored subtrees can follow in the bytes left.
    static bool childCountFits(std::uint32_t count, const core::bytebuffer& buffer);

protected:
    // The node's own before-function, execute and after-function hooks.
    bool executeOwnHooks(job::JobExecutionContext& ctx);

    // Copies name and parameters and clones the children of other into this
    // node; false when a child cannot be cloned.
    bool copyTreeFrom(const MFNode& other, bool skipUncloneable);

private:
    std::int16_t m_type;
    std::string m_name;
    std::vector<std::shared_ptr<MFNode>> m_children;
    MFNode* m_parent = nullptr;
};

} // namespace method
