// The web build's floating-point <charconv> against the desktop's full
// standard library: same value, same end, same error, for the texts the
// two could disagree on.
#include "../../cmake/web/include/fb_web/FloatingChars.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace {

template <class Number>
void ExpectReadsAsTheStandard(const std::string &text)
{
	Number ours = -7, standard = -7;
	const char *first = text.data(), *last = text.data() + text.size();
	auto [ourEnd, ourError] = fb_web::FromChars(first, last, ours);
	auto [standardEnd, standardError] = std::from_chars(first, last, standard, std::chars_format::general);
	EXPECT_EQ(ourEnd - first, standardEnd - first) << '"' << text << '"';
	EXPECT_EQ(ourError, standardError) << '"' << text << '"';
	if(std::isnan(standard))
		EXPECT_TRUE(std::isnan(ours)) << '"' << text << '"';
	else
		EXPECT_EQ(ours, standard) << '"' << text << '"' << " (unchanged on error: -7)";
	EXPECT_EQ(std::signbit(ours), std::signbit(standard)) << '"' << text << '"';
}

TEST(FloatingChars, ReadsWhatTheStandardsGeneralFormatReads)
{
	const char *texts[] = {
		// Plain numbers and where they stop.
		"0", "-0", "1.5", "-2.25e3", ".5", "5.", "1e", "1e+", "12abc", "3.0f", "1,5",
		// Hexadecimal is not the general format: the 0 before the x is the number.
		"0x1p3", "0X1P3", "-0x10", "0x", "0xg", "00x1",
		// What the C library takes but the standard does not.
		"+1", " 1", "\t1", "\n1", "", "-", "+", ".", "e5", "-+1",
		// Infinities and not-a-numbers, in any case.
		"inf", "-INF", "infinity", "infinit", "nan", "-nan", "NaN(abc)", "nan(", "nanx",
		// Beyond the range, and tiny numbers that still have a value.
		"1e400", "-1e400", "1e-400", "4e-320", "1e-40", "3.4028236e38",
	};
	for(const char *text : texts) {
		ExpectReadsAsTheStandard<double>(text);
		ExpectReadsAsTheStandard<float>(text);
	}
}

TEST(FloatingChars, ReadsOnlyUpToTheEndGiven)
{
	const char text[] = "12.75e2";
	for(std::size_t length = 0; length <= std::strlen(text); ++length)
		ExpectReadsAsTheStandard<double>(std::string(text, length));
}

TEST(FloatingChars, WritesTheShortestTextThatReadsBack)
{
	for(double value : {0.0, -0.0, 1.0, 0.1, 1.0 / 3, 123456.789, 1e-300, 6.02214076e23, -2.5}) {
		char ours[32], standard[32];
		auto [ourEnd, ourError] = fb_web::ToChars(ours, ours + sizeof ours, value);
		auto [standardEnd, standardError] = std::to_chars(standard, standard + sizeof standard, value);
		ASSERT_EQ(ourError, std::errc());
		double back = 0;
		std::from_chars(ours, ourEnd, back);
		EXPECT_EQ(back, value) << std::string(ours, ourEnd);
		EXPECT_EQ(std::signbit(back), std::signbit(value)) << std::string(ours, ourEnd);
		// As many digits as the standard's shortest, give or take its notation.
		EXPECT_LE(ourEnd - ours, standardEnd - standard + 4) << std::string(ours, ourEnd);
	}
	char small[3];
	EXPECT_EQ(fb_web::ToChars(small, small + sizeof small, 1234.5).ec, std::errc::value_too_large);
}

} // namespace
