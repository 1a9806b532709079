#pragma once
// The common shape of every method step class: a step node with its type id,
// its parameter record and the factory element that creates it.
//
//   class MF_Sample : public MFStep<MF_Sample, MFSampleRecord, 2> { ... };
//
// The record is the step's whole parameter set: storing, loading, copying,
// exporting and importing a step move exactly the record; run-time members of
// the step class are never touched by the operations here. A step class adds
// the hooks it needs (Step hooks of method::MFNode).

#include "core/bytebuffer.h"
#include "coreex/abstractrecord.h"
#include "importexport/RecordFactory.h"
#include "importexport/ResourceDesc.h"
#include "methods/MFFactory.h"
#include "methods/MFStepHandle.h"

#include <cstdint>
#include <memory>

namespace method {

template <typename Step, typename Record, std::int16_t Type>
class MFStep : public MFNode, public iMFFactoryElement
{
public:
    using RecordType = Record;
    static constexpr std::int16_t kTypeId = Type;

    MFStep() : MFNode(Type) {}

    // A new default step of the class.
    static std::shared_ptr<MFNode> create() { return std::make_shared<Step>(); }

    // The step's own type id and the create function of its class.
    void getFactoryInfo(std::int16_t& type, CreateFn& createFn) const override
    {
        type = getType();
        createFn = &createInto;
    }

    Record& getRecord() { return m_record; }
    const Record& getRecord() const { return m_record; }

    bool writeParameters(core::bytebuffer& buffer) const override
    {
        return core::serialize(m_record, buffer);
    }
    // False as soon as a field cannot be read; the record is then unchanged.
    bool readParameters(core::bytebuffer& buffer) override { return core::deserialize(m_record, buffer); }
    // Copies the record of another step of this class (the callers check the
    // type id).
    void assignParameters(const MFNode& other) override
    {
        m_record = static_cast<const Step&>(other).m_record;
    }

    // A new step of the class whose record the record factory imports from the
    // description; empty when the factory gives no record of this class.
    static std::shared_ptr<MFNode> createFromResourceDesc(const importexport::ResourceDesc& desc)
    {
        std::unique_ptr<coreex::abstractrecord> imported(
            importexport::RecordFactory::instance()->importRecord(desc));
        auto* record = dynamic_cast<Record*>(imported.get());
        if (record == nullptr)
            return {};
        auto step = std::make_shared<Step>();
        step->m_record = std::move(*record);
        return step;
    }

    // The description of a step of this class, made from a working copy of
    // it; empty for a step of another type id or without export callback.
    static std::shared_ptr<importexport::ResourceDesc> createResourceDesc(const std::shared_ptr<MFNode>& step)
    {
        const MFStepHandle<Step> handle(step);
        if (!handle.getCopy())
            return {};
        return importexport::RecordFactory::instance()->exportRecord(handle.getCopy()->getRecord());
    }

protected:
    Record m_record;

private:
    static void createInto(std::shared_ptr<MFNode>& step) { step = std::make_shared<Step>(); }
};

} // namespace method
