// SPDX-License-Identifier: GPL-3.0-or-later
// Headers nearly every translation unit includes, parsed once per target (precompiled).
#pragma once
#ifdef NOORVALE_TEST_TARGET
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#endif
#ifdef QT_CORE_LIB
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QObject>
#include <QtCore/QRegularExpression>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTimeZone>
#include <QtCore/QVariant>
#endif
#ifdef QT_QUICK_LIB
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlApplicationEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#endif
