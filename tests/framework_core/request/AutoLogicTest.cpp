/*
 * Checks that an object made through AutoLogicInterface::Create answers interface calls without
 * being registered by hand, and stops once it unregisters itself.
 */
#include <gtest/gtest.h>

#include "engine/reflect/Reflect.h"
#include "framework/core/request/AutoLogic.h"
#include "tests/framework_core/support/FrameworkTest.h"

struct IT_Test_AutoQuestion {
    int rAnswer = 0;
};
BOOST_DESCRIBE_STRUCT(IT_Test_AutoQuestion, (), ())
CF_REFLECT(IT_Test_AutoQuestion);

namespace {

class Answers final : public AutoLogicGenerate {
public:
    explicit Answers(int answer) : mAnswer(answer) {}
    void Answer(IT_Test_AutoQuestion& r) { r.rAnswer = mAnswer; }
    void ListInterfaceMethods(InterfaceMethodList& methods) override {
        // Names the method to register; the record it answers follows from its parameter type.
        methods.Add<&Answers::Answer>();
    }

private:
    int mAnswer;
};

class AutoLogicTest : public framework_test::FrameworkTest {};

TEST_F(AutoLogicTest, CreatedObjectsAnswerUntilTheyUnregister) {
    const std::unique_ptr<Answers> answers = AutoLogicInterface::Create<Answers>(42);
    IT_Test_AutoQuestion question;
    Interface::Call(question);
    EXPECT_EQ(question.rAnswer, 42);

    // The object still exists here, so it is the unregistering, not its destruction, that ends the
    // answers and makes the next call log an error.
    answers->UnLoadLogicInterfaceAndEvent();
    IT_Test_AutoQuestion again;
    Interface::Call(again);
    EXPECT_EQ(again.rAnswer, 0);
    EXPECT_EQ(log.errors(),
              std::vector<std::string>{"The Interface:IT_Test_AutoQuestion has not Listener!"});
}

}  // namespace
