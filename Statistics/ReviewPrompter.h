#pragma once
// What the review-request decision calls to ask the user for a review. Like a
// system prompt it may decline to show anything, and it reports nothing back.
namespace tamsel {

class ReviewPrompter {
public:
    virtual ~ReviewPrompter() = default;
    virtual void requestReview() = 0;
};

} // namespace tamsel
