#pragma once
// The thirty method step classes as a whole: their registration with the step
// factory, and the two callbacks that turn steps into parameter trees and back
// for the XML import and export (importexport::MFFactory).

#include <memory>

namespace importexport {
class ResourceDesc;
}

namespace method {

class MFNode;

// Registers every step class with method::MFFactory, in the order of the
// program's start: 2, 3, 4, 1, 5, 6, 7, 9, 10, 11, 12, 14, 15, 17, 23, 16, 8,
// 13, 18, 19, 20, 21, 24, 25, 26, 27, 30, 29, 31, 22. Answers how many were
// accepted (a class already registered is refused).
int registerStepClasses();

// A new step of the class whose record type name is the description's type
// name ("MFSampleRecord" makes a method::MF_Sample), its record imported from
// the description. Empty, with "-- ERROR: Unknown MF "<name>"" on DB_IMPORT,
// for a name of no step record; empty when no record can be imported.
std::shared_ptr<MFNode> createMFFromResourceDesc(const importexport::ResourceDesc& desc);
// The parameter tree of the step's record, chosen by the step's type id.
// Empty, with "-- ERROR: Unknown MF "<id>"" on DB_IMPORT, for an id of no step
// class; empty when the record cannot be exported.
std::shared_ptr<importexport::ResourceDesc> createResourceDescFromMF(const std::shared_ptr<MFNode>& step);

// The registrar that puts the two callbacks into importexport::MFFactory
// during static initialisation. The program refers to it so that it is linked in.
const void* stepExchangeRegistrar();

} // namespace method
