/*
 * Fills a TutorialDesign from its design node and checks it in a second step. Read walks the keys,
 * takes over timings, layouts and pages, and reports keys it does not know; a malformed part is
 * passed over and the rest is still read. CheckSections needs the number of sections on the strip,
 * so it runs separately after Read, using the path that each page kept.
 */
#include "scenes/TutorialDesign.h"

using platform::DesignNode;

void TutorialDesign::Read(const DesignNode &file, platform::DesignReferences &names)
{
	file.Require({"prompt", "page", "sectionPage", "pages"});
	// The target layout keeps its default when the part is not an object.
	auto layout = [&names](const DesignNode &part, UiLayout &into) {
		if(part.ExpectObject())
			into = UiLayout::Read(part, names);
	};
	for(const DesignNode &part : file) {
		const auto &key = part.Key();
		if(key == "description" || key == "comment")
			continue;
		if(key == "fadeDuration")
			fadeDuration = part.Float(0, 10, fadeDuration);
		else if(key == "sectionStepWait")
			sectionStepWait = part.Float(0, 10, sectionStepWait);
		else if(key == "prompt")
			layout(part, prompt);
		else if(key == "page")
			layout(part, page);
		else if(key == "sectionPage")
			layout(part, sectionPage);
		else if(key == "pages") {
			if(!part.ExpectList())
				continue;
			for(const DesignNode &entry : part) {
				if(!entry.ExpectObject())
					continue;
				entry.Require({"title", "body"});
				Page read;
				// Kept because CheckSections has no node at hand to name the page in its report.
				read.path = entry.Path();
				for(const DesignNode &child : entry) {
					if(child.Key() == "title")
						read.title = names.Name(child, "text");
					else if(child.Key() == "body")
						read.body = names.Name(child, "text");
					else if(child.Key() == "picture")
						read.picture = names.Name(child, "picture");
					else if(child.Key() == "section")
						read.section = child.Int(0, 1000, 0);
					else if(child.Key() == "point") {
						// Goes on with the page's next key, so a malformed point costs the page
						// only its pointing; the page is still added.
						if(!child.ExpectObject())
							continue;
						for(const DesignNode &target : child) {
							if(target.Key() == "widget")
								read.pointWidget = target.Name();
							else if(target.Key() == "world") {
								if(target.Name() == "playerCastle")
									read.pointCastle = true;
								else
									target.Report("unknown world object '" + target.Name()
										+ "' (known: playerCastle); the page points at nothing");
							}
							else
								target.ReportUnknown();
						}
					}
					else
						child.ReportUnknown();
				}
				pages.push_back(std::move(read));
			}
		}
		else
			part.ReportUnknown();
	}
}

void TutorialDesign::CheckSections(std::size_t sectionCount, platform::DesignReport &report) const
{
	// With 5 sections, 0 to 4 pass and 5 is reported; a page without a section is passed over.
	// Inside the loop `page` is the entry and hides the layout member of that name.
	for(const auto &page : pages)
		if(page.section && static_cast<std::size_t>(*page.section) >= sectionCount)
			report.Add(File, page.path + ".section", "there is no section " + std::to_string(*page.section)
				+ " on the strip (" + std::to_string(sectionCount) + " sections); the page selects none");
}
