/*
 * Turns the "moments" list of a design file into SOMoment values in file order. Load opens the
 * file and passes it to Read, or gives an empty list when nothing could be loaded.
 */
#include "scenes/HistoryMoments.h"

#include <limits>

std::vector<SOMoment> HistoryMoments::Read(const platform::DesignNode &file)
{
	std::vector<SOMoment> moments;
	file.EachObjectIn("moments", [&](const platform::DesignNode &entry) {
		entry.Require({"day", "type", "pt", "en"});
		SOMoment moment;
		// Only day and type decide whether an entry is kept; one without a text still goes in.
		bool usable = entry.Has("day") && entry.Has("type");
		for(const platform::DesignNode &field : entry) {
			if(field.Key() == "day")
				moment.day = field.Int(1, std::numeric_limits<std::int32_t>::max(), 1);
			else if(field.Key() == "type") {
				int kind = field.OneOf({"EVENT", "HAPPENING", "BATTLE"}, -1);
				usable = usable && kind >= 0;
				// An unlisted type casts -1 here, but usable is then false and the moment is
				// dropped.
				moment.type = static_cast<MomentType>(kind);
			}
			else if(field.Key() == "pt")
				moment.portugueseText = field.Text();
			else if(field.Key() == "en")
				moment.englishText = field.Text();
			else
				field.ReportUnknown();
		}
		if(usable)
			moments.push_back(std::move(moment));
	});
	return moments;
}

std::vector<SOMoment> HistoryMoments::Load(const std::filesystem::path &contentFolder, platform::DesignReport &report)
{
	auto file = platform::DesignNode::Load(contentFolder / "history" / "moments.json", "history/moments.json", report);
	return file ? Read(*file) : std::vector<SOMoment>{};
}
