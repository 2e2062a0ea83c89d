#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace platform {

// The name of a class as written at its declaration, without its namespaces
// ("GameManager", not "game::GameManager").
template <class T>
std::string TypeName()
{
	int status = 0;
	std::unique_ptr<char, decltype(&std::free)> readable(
		abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), &std::free);
	std::string name = status == 0 && readable ? std::string(readable.get()) : std::string(typeid(T).name());
	auto templateStart = name.find('<');
	auto lastScope = name.rfind("::", templateStart);
	return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

} // namespace platform
