// Floating-point numbers read and written through the C library, for
// <charconv> of the web build (emscripten's C++ library has whole numbers
// only). Kept apart from that header so that the desktop's tests can
// compare it with a full standard library. The "C" locale is assumed: the
// game never changes it.
#pragma once

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace fb_web {

// What std::from_chars reads in its general format, with the same value,
// end pointer and error: no leading "+" or spaces, and no hexadecimal form,
// all of which strtod would take ("0x1p3" reads as the 0 before the x).
template <class Number, class Read>
std::from_chars_result ReadFloating(const char *first, const char *last, Number &value, Read read)
{
	if(first == last || *first == '+' || *first == ' ' || (*first >= '\t' && *first <= '\r'))
		return {first, std::errc::invalid_argument};
	const char *digits = first + (*first == '-' ? 1 : 0);
	const char *readable = last;
	if(last - digits >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
		readable = digits + 1;
	std::string copy(first, readable);
	char *end = nullptr;
	errno = 0;
	Number read_value = read(copy.c_str(), &end);
	if(end == copy.c_str())
		return {first, std::errc::invalid_argument};
	const char *stop = first + (end - copy.c_str());
	// A tiny number that still has a value of its own (subnormal) is in
	// range; one that came out as zero or infinite is not.
	if(errno == ERANGE && (read_value == 0 || std::isinf(read_value)))
		return {stop, std::errc::result_out_of_range};
	value = read_value;
	return {stop, std::errc()};
}

inline std::from_chars_result FromChars(const char *first, const char *last, float &value)
{
	return ReadFloating(first, last, value, [](const char *text, char **end) { return std::strtof(text, end); });
}

inline std::from_chars_result FromChars(const char *first, const char *last, double &value)
{
	return ReadFloating(first, last, value, [](const char *text, char **end) { return std::strtod(text, end); });
}

// The shortest "%g" that reads back as the same number: what the
// standard's shortest form gives, give or take the choice of notation.
inline std::to_chars_result ToChars(char *first, char *last, double value)
{
	char buffer[32];
	int length = 0;
	for(int precision = 1; precision <= 17; ++precision) {
		length = std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
		if(std::strtod(buffer, nullptr) == value)
			break;
	}
	if(length < 0 || length > last - first)
		return {last, std::errc::value_too_large};
	for(int i = 0; i < length; ++i)
		first[i] = buffer[i];
	return {first + length, std::errc()};
}

} // namespace fb_web
