// Precompiled for every test program: the application's shared header, the
// test frameworks and the standard and Qt headers most tests include.
#pragma once
#include "pch.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include <QCoreApplication>
#include <QSignalSpy>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
