#pragma once

#include "save/Nrbf.h"
#include "save/NrbfCursor.h"
#include "save/NrbfGraph.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

// Reads a whole binary object-graph stream into an NrbfGraph, treating the
// bytes as hostile: objects nested in members are kept on an explicit stack
// of bounded depth (no recursion the file could drive), every count is
// checked against what the rest of the stream can hold before anything is
// reserved, ids must be non-zero and unique, every reference must resolve,
// texts must be UTF-8, and the stream must close with its end record and
// nothing after it. Records may come in any valid order and ids need not be
// consecutive. Work and memory stay linear in the stream's size.
//
// Throws NrbfError with the reason and the byte offset when it refuses.
class NrbfRecordReader {
public:
	static NrbfGraph Read(std::string_view bytes);

	static constexpr std::size_t MaxNesting = 64;
	static constexpr std::size_t MaxMembers = 256;

private:
	explicit NrbfRecordReader(std::string_view bytes) : in(bytes) { graph.byId = NrbfIdIndex(bytes.size()); }

	// How one class's member values are laid out in the stream.
	struct Layout {
		bool typed = false;
		bool allPrimitive = false; // raw values only: read at once, no frame
		std::vector<nrbf::Type> types;
		std::vector<nrbf::Primitive> primitives;
	};
	// An object whose values are still being read.
	struct Frame {
		std::uint32_t object = 0;
		std::uint32_t next = 0;
		std::uint32_t count = 0;
		bool isArray = false;
		nrbf::Type elementType = nrbf::Type::Object;
		nrbf::Primitive elementPrimitive = nrbf::Primitive::Int32;
		std::uint32_t pendingNulls = 0;
	};

	void Run();
	void ReadHeader();
	void ReadLibrary();
	// An object record of any kind (class, array, text): registers the object,
	// pushes a frame for its values and gives its id; none for another record.
	std::optional<std::int32_t> ReadObjectRecord(nrbf::Record record);
	std::int32_t ReadClassRecord(nrbf::Record record);
	std::int32_t ReadArrayRecord(nrbf::Record record);
	void ReadNextValue(std::size_t frameIndex);
	void ReadValueRecord(std::size_t frameIndex, std::uint32_t slot);
	NrbfGraph::Value ReadPrimitive(nrbf::Primitive primitive);
	nrbf::Primitive ReadPrimitiveKind();
	void ReadAdditionalInfo(nrbf::Type type, nrbf::Primitive &primitive);
	void CheckLibrary(std::int32_t id);
	std::uint32_t Register(std::int32_t id, NrbfGraph::Object object);
	void PushFrame(std::uint32_t object, Frame frame);
	void ResolveReferences() const;

	NrbfCursor in;
	NrbfGraph graph;
	std::vector<Layout> layouts; // one per class of the graph
	std::vector<Frame> frames;
	std::vector<std::int32_t> references;
	std::unordered_set<std::int32_t> libraries;
};
