#pragma once
// One more level of a nested walk (objects in objects, blocks in blocks) for as long as it
// lives, counted on the walk's own counter: the readers of outside input refuse a depth
// that no real file reaches before their recursion runs out of stack.

class TzNesting {
public:
    explicit TzNesting(int& depth) : m_depth(++depth) {}
    ~TzNesting() { --m_depth; }
    TzNesting(const TzNesting&) = delete;
    TzNesting& operator=(const TzNesting&) = delete;
    // The levels open now, this one included.
    int Depth() const { return m_depth; }

private:
    int& m_depth;
};
