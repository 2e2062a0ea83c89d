/*
 * Splits an SVG's text around the size attributes of its root tag, so that a new size and viewBox
 * can be written in for one rectangle of the raster. Read finds the tag, takes out width, height
 * and viewBox and keeps the rest in `head` and `tail`; Piece joins these again around the new
 * values. RasterSize and Piece must work out the same scale, or the pieces would not match the
 * whole raster.
 */
#include "platform/render/SvgCrop.h"

#include <charconv>
#include <cmath>
#include <regex>
#include <sstream>

namespace platform {
namespace {

// A length in pixels: a number, with "px" or nothing after it.
std::optional<double> Pixels(const std::string &value)
{
	double number = 0;
	const char *end = value.data() + value.size();
	auto [stop, error] = std::from_chars(value.data(), end, number);
	// Written as !(number > 0) so that a NaN is refused too.
	if(error != std::errc() || !(number > 0) || !std::isfinite(number))
		return std::nullopt;
	std::string unit(stop, end);
	if(!unit.empty() && unit != "px")
		return std::nullopt;
	return number;
}

// to_chars gives the shortest text that reads back as the same double, with a point in any locale.
std::string Number(double value)
{
	char buffer[32];
	auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
	return error == std::errc() ? std::string(buffer, end) : "0";
}

// Where the root element's opening tag starts and ends, past the XML
// declaration, comments and a doctype; quoted values may hold a '>'.
std::optional<std::pair<std::size_t, std::size_t>> RootTag(const std::string &text)
{
	for(std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
		// A comment is skipped to its end, since it may hold a '<' or even an "<svg" of its own.
		if(text.compare(at, 4, "<!--") == 0) {
			at = text.find("-->", at);
			if(at == std::string::npos)
				return std::nullopt;
			continue;
		}
		if(text.compare(at, 2, "<?") == 0 || text.compare(at, 2, "<!") == 0)
			continue;
		if(text.compare(at, 4, "<svg") != 0 || at + 4 >= text.size() || !(std::isspace(static_cast<unsigned char>(text[at + 4])) || text[at + 4] == '>'))
			return std::nullopt;
		char quote = 0;
		for(std::size_t end = at + 4; end < text.size(); ++end) {
			char c = text[end];
			if(quote)
				quote = c == quote ? 0 : quote;
			else if(c == '"' || c == '\'')
				quote = c;
			else if(c == '>')
				return std::pair{at, end};
		}
		return std::nullopt;
	}
	return std::nullopt;
}

} // namespace

std::optional<SvgCrop> SvgCrop::Read(const std::string &text)
{
	auto tag = RootTag(text);
	if(!tag)
		return std::nullopt;
	std::string attributes = text.substr(tag->first + 4, tag->second - tag->first - 4);
	// The attribute pattern would drop the slash of a self-closing root and leave the tag open.
	if(!attributes.empty() && attributes.back() == '/')
		return std::nullopt;
	static const std::regex attribute(R"re(([A-Za-z_:][-A-Za-z0-9_:.]*)\s*=\s*("([^"]*)"|'([^']*)'))re");
	SvgCrop crop;
	crop.head = text.substr(0, tag->first) + "<svg";
	std::optional<double> width, height;
	std::optional<std::string> box;
	for(auto it = std::sregex_iterator(attributes.begin(), attributes.end(), attribute); it != std::sregex_iterator(); ++it) {
		std::string name = (*it)[1];
		std::string value = (*it)[3].matched ? (*it)[3].str() : (*it)[4].str();
		if(name == "width")
			width = Pixels(value);
		else if(name == "height")
			height = Pixels(value);
		else if(name == "viewBox")
			box = value;
		else if(name == "preserveAspectRatio")
			return std::nullopt; // a chosen alignment is not worth cutting
		else
			crop.head += " " + it->str();
	}
	// Starts at the tag's own '>', so Piece has only attributes to add before it.
	crop.tail = text.substr(tag->second);
	if(box) {
		std::string spaced = *box;
		for(char &c : spaced)
			if(c == ',')
				c = ' ';
		std::istringstream numbers(spaced);
		if(!(numbers >> crop.boxX >> crop.boxY >> crop.boxWidth >> crop.boxHeight) || !(crop.boxWidth > 0)
			|| !(crop.boxHeight > 0))
			return std::nullopt;
		// A missing side comes from the box: viewBox "0 0 24 24" alone means 24x24 pixels.
		crop.width = width.value_or(crop.boxWidth);
		crop.height = height.value_or(crop.boxHeight);
		// Another shape would centre the box in the picture: not plain.
		if(std::abs(crop.width / crop.height - crop.boxWidth / crop.boxHeight) > 1e-6 * crop.width / crop.height)
			return std::nullopt;
	}
	else {
		if(!width || !height)
			return std::nullopt;
		crop.width = *width;
		crop.height = *height;
		crop.boxWidth = *width;
		crop.boxHeight = *height;
	}
	return crop;
}

// In single precision, as the loader computes it, so the sizes agree.
PictureSize::Size SvgCrop::RasterSize(PictureSize::Size asked) const
{
	auto w = static_cast<float>(width), h = static_cast<float>(height);
	// The smaller ratio fits both sides: a 100x50 picture asked for at 300x300 has scale 3 and
	// gives 300x150.
	float scale = std::min(static_cast<float>(asked.width) / w, static_cast<float>(asked.height) / h);
	return {static_cast<int>(std::ceil(w * scale)), static_cast<int>(std::ceil(h * scale))};
}

std::string SvgCrop::Piece(PictureSize::Size asked, int x, int y, PictureSize::Size size) const
{
	auto w = static_cast<float>(width), h = static_cast<float>(height);
	double scale = std::min(static_cast<float>(asked.width) / w, static_cast<float>(asked.height) / h);
	// One factor serves both axes because Read refuses a box of another shape. A 100x50 picture
	// with viewBox "0 0 200 100", asked for at 300x300, has 1.5 pixels a unit, so its 150x150
	// piece at x 150, y 0 gets viewBox "100 0 100 100".
	double perUnit = scale * width / boxWidth; // raster pixels per viewBox unit
	// Read left none of these attributes in `head`, so none is written twice.
	return head + " width=\"" + std::to_string(size.width) + "\" height=\"" + std::to_string(size.height)
		+ "\" preserveAspectRatio=\"none\" viewBox=\"" + Number(boxX + x / perUnit) + " " + Number(boxY + y / perUnit)
		+ " " + Number(size.width / perUnit) + " " + Number(size.height / perUnit) + "\"" + tail;
}

} // namespace platform
